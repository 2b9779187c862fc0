#include "SurfaceSelection.h"

namespace {

constexpr int kSide = 6; // a mark's side in pixels
constexpr char kMarkClass[] = "KorvalSelectionMark";

// Where the eight marks go: at the corners and the middles of the sides, just outside the
// window, so that the window's own painting never covers them.
void Places(const RECT& r, POINT places[8]) {
    int midX = (r.left + r.right - kSide) / 2, midY = (r.top + r.bottom - kSide) / 2;
    int left = r.left - kSide, top = r.top - kSide;
    const POINT all[8] = {{left, top},    {midX, top},      {r.right, top},
                          {left, midY},   {r.right, midY},  {left, r.bottom},
                          {midX, r.bottom}, {r.right, r.bottom}};
    for (int i = 0; i < 8; ++i)
        places[i] = all[i];
}

// A mark is a window filled black, whatever the colour scheme.
const char* MarkClass() {
    WNDCLASSA wc = {};
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!GetClassInfoA(instance, kMarkClass, &wc)) {
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = instance;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        wc.lpszClassName = kMarkClass;
        RegisterClassA(&wc);
    }
    return kMarkClass;
}

// The window's rectangle in its parent's client coordinates.
RECT InParent(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A mark goes with the window that holds it when a command rebuilds that window: only a
// window that is still a mark is destroyed, never another that took over its handle.
bool IsMark(HWND window) {
    char name[64] = {};
    return IsWindow(window) && GetClassNameA(window, name, sizeof name) > 0 &&
           lstrcmpiA(name, kMarkClass) == 0;
}

} // namespace

void SurfaceSelection::Clear() {
    for (HWND mark : marks_)
        if (IsMark(mark))
            DestroyWindow(mark);
    marks_.clear();
}

void SurfaceSelection::Mark(HWND window) {
    Clear();
    HWND parent = window != nullptr ? GetParent(window) : nullptr;
    if (parent == nullptr || !(GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD))
        return;
    for (int i = 0; i < 8; ++i)
        marks_.push_back(CreateWindowExA(0, MarkClass(), "", WS_CHILD, 0, 0, kSide,
                                         kSide, parent, nullptr, GetModuleHandleA(nullptr),
                                         nullptr));
    Follow(window);
}

void SurfaceSelection::Follow(HWND window) {
    if (marks_.empty() || !IsWindow(window))
        return;
    POINT places[8];
    Places(InParent(window), places);
    for (std::size_t i = 0; i < marks_.size() && i < 8; ++i)
        if (IsMark(marks_[i]))
            SetWindowPos(marks_[i], HWND_TOP, places[i].x, places[i].y, kSide, kSide,
                         SWP_SHOWWINDOW | SWP_NOACTIVATE);
}
