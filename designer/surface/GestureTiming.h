// How long the design surface keeps a person waiting at each step of a gesture (a command
// run, a selection made), printed as the command session prints its commands' times
// (--timings): from the last key or mouse button pressed or released before it, wherever
// the input was taken (the surface's message loop, a menu's, a dialog's), to the surface
// painted again after it.
#pragma once

#include <windows.h>

#include <string>

#include "CommandTiming.h"

class GestureTiming {
public:
    GestureTiming() = default;
    GestureTiming(const GestureTiming&) = delete;
    GestureTiming& operator=(const GestureTiming&) = delete;
    ~GestureTiming();

    // Watches the input of the calling thread for the window, when timing is on.
    void Start(HWND window, const CommandTiming& timing);
    // A step is done: the window and its panes are painted, then the step's time is printed,
    // from the last input taken since the step before, else from the end of that step (a
    // gesture that makes two steps, a placing and the selection of what was placed, prints
    // two lines whose times add up to the gesture's).
    void Done(const std::string& what);

private:
    static LRESULT CALLBACK WatchInput(int code, WPARAM wParam, LPARAM lParam);

    CommandTiming timing_;
    HWND window_ = nullptr;
    HHOOK hook_ = nullptr;
    LARGE_INTEGER lastDone_ = {};
};
