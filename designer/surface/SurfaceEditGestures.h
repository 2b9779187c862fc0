// The editing gestures on the design windows of the form pane, each one command: a drag
// moves the item (`move NAME to X,Y`, its place plus the distance dragged), an arrow key
// nudges the selected item by one grid step, Delete deletes it (`delete NAME`), a
// double-click on a CICS component opens its property dialog (`properties NAME`, for the
// person at the display to answer) and F2 renames the selected item after showing what
// the rename changes (`rename NAME NEWNAME`).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "Session.h"
#include "SurfaceSelection.h"

// What the gestures ask of the surface.
struct SurfaceServices {
    // Runs a command line as the surface runs it; true when it succeeded.
    std::function<bool(const std::string&)> run;
    // Selects an item by name: the outline pane, the marks, the status bar.
    std::function<void(const std::string&)> select;
    // A comment in the log: what changed nothing, for the script.
    std::function<void(const std::string&)> note;
};

class SurfaceEditGestures {
public:
    // The grid step of a nudge: a twentieth of an inch, about 5 pixels at 96 an inch.
    static constexpr double kNudgeInches = 0.05;

    // marks: those that follow a dragged window.
    SurfaceEditGestures(SurfaceServices services, SurfaceSelection& marks)
        : services_(std::move(services)), marks_(marks) {}

    // A button pressed on the item's design window with no palette entry armed: the item
    // is selected and may be dragged from here.
    void Press(DesignSession& session, HWND window, POINT screen);
    // A mouse message while a press is held, or a double-click; true when it was taken.
    bool Mouse(DesignSession& session, const MSG& message);
    // A key for the selected item (arrows, Delete, F2); true when it was taken.
    bool Key(DesignSession& session, HWND owner, const std::string& selected, WPARAM key);

private:
    // The item's left and top in the outline, in inches.
    static void PlaceOf(const OutlineView& view, HITEM item, double& left, double& top);
    void Drop(DesignSession& session, POINT screen);
    // Puts the dragged window back where it was.
    void Abandon();
    void Rename(DesignSession& session, HWND owner, const std::string& name);

    SurfaceServices services_;
    SurfaceSelection& marks_;
    std::string pressed_; // the item a press holds, by name
    HWND window_ = nullptr;
    POINT start_ = {};
    RECT startRect_ = {}; // the window's rectangle in its parent at the press
    bool dragging_ = false;
};
