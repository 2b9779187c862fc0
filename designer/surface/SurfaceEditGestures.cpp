/*
 * Turns gestures on design windows into command lines run through SurfaceServices. A press records
 * the item, its window, the screen point and the window's rectangle in its parent, then captures
 * the mouse. Moves past the system drag threshold reposition the window directly and carry the
 * selection marks along. The release runs one `move`, and the window is put back if that command
 * fails. Escape or a double-click abandons a drag. Keys act on the selected item by name, each
 * running at most one command.
 */
#include "SurfaceEditGestures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CommandText.h"
#include "DecimalText.h"
#include "KindTable.h"
#include "PropertyKeys.h"
#include "RenameBox.h"
#include "SurfaceUnits.h"
#include "TextLines.h"

namespace {

// lParam holds client coordinates as signed 16-bit values; the casts to short keep them negative
// when the captured pointer is left of or above the window.
POINT ScreenPoint(const MSG& message) {
    POINT point = {static_cast<short>(LOWORD(message.lParam)),
                   static_cast<short>(HIWORD(message.lParam))};
    ClientToScreen(message.hwnd, &point);
    return point;
}


// Negative places are clamped to 0: a left of -0.1 becomes 0.
std::string MoveCommand(const std::string& name, double left, double top) {
    return "move " + Quoted(name) + " to " + TypedInches(std::max(0.0, left)) + "," +
           TypedInches(std::max(0.0, top));
}

} // namespace

// A property that is missing reads as 0.
void SurfaceEditGestures::PlaceOf(const OutlineView& view, HITEM item, double& left,
                                  double& top) {
    std::string text;
    left = view.Property(item, kind::Left, text) ? ReadDecimalText(text.c_str()) : 0;
    top = view.Property(item, kind::Top, text) ? ReadDecimalText(text.c_str()) : 0;
}

void SurfaceEditGestures::Press(DesignSession& session, HWND window, POINT screen) {
    OutlineView view = session.View();
    std::string name = view.Name(view.WindowItem(window));
    services_.select(name);
    pressed_.clear();
    dragging_ = false;
    // Only a window on a form is dragged; the form itself stays where the pane holds it.
    HWND parent = GetParent(window);
    // Nothing is held for a window that names no item, a top-level window, or one whose parent is
    // not an item.
    if (name.empty() || !(GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) ||
        view.WindowItem(parent) == 0)
        return;
    pressed_ = name;
    window_ = window;
    start_ = screen;
    GetWindowRect(window, &startRect_);
    // Converted to the parent's client coordinates, which SetWindowPos expects for a child window.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&startRect_), 2);
    // Capture makes moves and the release arrive even when the pointer leaves the window.
    SetCapture(window);
}

bool SurfaceEditGestures::Mouse(DesignSession& session, const MSG& message) {
    if (message.message == WM_LBUTTONDBLCLK) {
        OutlineView view = session.View();
        HITEM item = view.WindowItem(message.hwnd);
        std::string flag;
        // A double-click ends any drag in progress first, putting the window back.
        Abandon();
        // The module edits only its own components: for other items the click selects.
        if (item == 0 || !view.NamedProperty(item, key::DataSource, flag) || flag != key::FlagOn)
            return item != 0;
        services_.run("properties " + Quoted(view.Name(item)));
        return true;
    }
    // Without a held press, moves and releases are not taken.
    if (pressed_.empty())
        return false;
    if (message.message == WM_MOUSEMOVE) {
        POINT now = ScreenPoint(message);
        int dx = now.x - start_.x, dy = now.y - start_.y;
        // Below the threshold on both axes the move is swallowed without dragging; once dragging_
        // is set it stays set until the drop, even if the pointer comes back.
        if (!dragging_ && std::abs(dx) < GetSystemMetrics(SM_CXDRAG) &&
            std::abs(dy) < GetSystemMetrics(SM_CYDRAG))
            return true;
        dragging_ = true;
        // The window follows the pointer; the outline changes once, at the drop.
        SetWindowPos(window_, nullptr, startRect_.left + dx, startRect_.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        marks_.Follow(window_);
        // Repaints the parent at once so the old position does not linger while dragging.
        UpdateWindow(GetParent(window_));
        return true;
    }
    if (message.message == WM_LBUTTONUP) {
        Drop(session, ScreenPoint(message));
        return true;
    }
    return false;
}

void SurfaceEditGestures::Drop(DesignSession& session, POINT screen) {
    // The press is cleared before the command runs, so no later message finds it still held.
    std::string name = pressed_;
    bool dragged = dragging_;
    pressed_.clear();
    dragging_ = false;
    if (GetCapture() == window_)
        ReleaseCapture();
    // A click without a drag changes nothing; the item was already selected at the press.
    if (!dragged)
        return;
    OutlineView view = session.View();
    HITEM item = view.FindByName(name);
    double left = 0, top = 0;
    // The new place is the outline's place plus the distance dragged, not the window's pixel
    // position.
    PlaceOf(view, item, left, top);
    int dx = screen.x - start_.x, dy = screen.y - start_.y;
    // The distance dragged in inches, to the hundredth, as a click's point is read.
    double inchesX = std::atof(PixelsAsInches(std::abs(dx), false).c_str());
    double inchesY = std::atof(PixelsAsInches(std::abs(dy), true).c_str());
    left += dx < 0 ? -inchesX : inchesX;
    top += dy < 0 ? -inchesY : inchesY;
    // Copied before the command runs; IsWindow checks that the window still exists before it is
    // moved back.
    HWND window = window_;
    RECT back = startRect_;
    if (!services_.run(MoveCommand(name, left, top)) && IsWindow(window))
        SetWindowPos(window, nullptr, back.left, back.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SurfaceEditGestures::Abandon() {
    // Only a real drag moved the window; a press alone just loses its capture.
    if (dragging_ && IsWindow(window_)) {
        SetWindowPos(window_, nullptr, startRect_.left, startRect_.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        marks_.Follow(window_);
    }
    if (!pressed_.empty() && GetCapture() == window_)
        ReleaseCapture();
    pressed_.clear();
    dragging_ = false;
}

bool SurfaceEditGestures::Key(DesignSession& session, HWND owner, const std::string& selected,
                              WPARAM key) {
    // Escape only cancels a drag; otherwise it reaches the switch and is not taken.
    if (key == VK_ESCAPE && dragging_) {
        Abandon();
        return true;
    }
    if (selected.empty())
        return false;
    OutlineView view = session.View();
    HITEM item = view.FindByName(selected);
    if (item == 0)
        return false;
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
        double left = 0, top = 0;
        PlaceOf(view, item, left, top);
        // An item at 1.00,0.50 nudged up goes to 1.00,0.45; one at 0.02 nudged left computes
        // -0.03, which MoveCommand clamps to 0.
        double step = kNudgeInches;
        left += key == VK_LEFT ? -step : key == VK_RIGHT ? step : 0;
        top += key == VK_UP ? -step : key == VK_DOWN ? step : 0;
        services_.run(MoveCommand(selected, left, top));
        return true;
    }
    case VK_DELETE:
        services_.run("delete " + Quoted(selected));
        return true;
    case VK_F2:
        Rename(session, owner, selected);
        return true;
    default:
        return false;
    }
}

void SurfaceEditGestures::Rename(DesignSession& session, HWND owner, const std::string& name) {
    std::string newName, preview;
    // A cancel runs no command but leaves a note in the log.
    if (!AskRename(owner, session, name, newName, preview)) {
        services_.note("# rename of " + name + " cancelled");
        return;
    }
    // What the person saw and confirmed goes before the command, as comments.
    for (const std::string& line : SplitLines(preview))
        services_.note("# " + line);
    // The new name is selected only when the rename succeeded.
    if (services_.run("rename " + Quoted(name) + " " + Quoted(newName)))
        services_.select(newName);
}
