// A window as it shows on the screen: its pixels read back from the display
// after it has painted, and written as a PNG file through the system's
// imaging component.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<BYTE> bgr; // top-down rows of blue, green, red, width * 3 bytes each

    bool Empty() const { return width <= 0 || height <= 0; }
    // The pixel at x, y of the window (its frame included).
    COLORREF At(int x, int y) const;
};

// Repaints the window and its children, lets the display catch up and reads
// the window's rectangle back from the screen.  Empty when it cannot.
WindowPicture CaptureWindow(HWND window);
// False when the file cannot be written.
bool SavePng(const WindowPicture& picture, const std::wstring& path);
