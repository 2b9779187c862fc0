// The selection marks: eight small black squares around the selected design window, on
// the window that holds it, as the IDE marks what a click selected.  They are windows of
// their own, above the design windows beside them, and belong to no item: a click on one
// is no gesture.
#pragma once

#include <windows.h>

#include <vector>

class SurfaceSelection {
public:
    // The marks around window (a design window), or none when it is null.
    void Mark(HWND window);
    // The marks around where window is now (it is being dragged).
    void Follow(HWND window);
    void Clear();

private:
    std::vector<HWND> marks_;
};
