#include "SurfaceSelection.h"

namespace {

constexpr int kSide = 6; // a mark's side in pixels, half of it outside the window

// The eight points of a rectangle the marks sit on: corners and the middles of the sides.
void Points(const RECT& r, POINT points[8]) {
    int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
    const POINT all[8] = {{r.left, r.top},  {midX, r.top},    {r.right, r.top},
                          {r.left, midY},   {r.right, midY},  {r.left, r.bottom},
                          {midX, r.bottom}, {r.right, r.bottom}};
    for (int i = 0; i < 8; ++i)
        points[i] = all[i];
}

// The window's rectangle in its parent's client coordinates.
RECT InParent(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace

void SurfaceSelection::Clear() {
    for (HWND mark : marks_)
        if (IsWindow(mark))
            DestroyWindow(mark);
    marks_.clear();
}

void SurfaceSelection::Mark(HWND window) {
    Clear();
    HWND parent = window != nullptr ? GetParent(window) : nullptr;
    if (parent == nullptr || !(GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD))
        return;
    for (int i = 0; i < 8; ++i)
        marks_.push_back(CreateWindowExA(0, "STATIC", "", WS_CHILD | SS_BLACKRECT, 0, 0, kSide,
                                         kSide, parent, nullptr, GetModuleHandleA(nullptr),
                                         nullptr));
    Follow(window);
}

void SurfaceSelection::Follow(HWND window) {
    if (marks_.empty() || !IsWindow(window))
        return;
    POINT points[8];
    Points(InParent(window), points);
    for (std::size_t i = 0; i < marks_.size() && i < 8; ++i)
        if (IsWindow(marks_[i]))
            SetWindowPos(marks_[i], HWND_TOP, points[i].x - kSide / 2, points[i].y - kSide / 2,
                         kSide, kSide, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}
