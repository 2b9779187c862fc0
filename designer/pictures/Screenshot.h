// Screenshots of windows as PNG files: a design window or a dialog, frame included,
// as it shows on the display.
#pragma once

#include <windows.h>

#include <string>

#include "PngWriter.h"

// The window's pixels.  With paintFirst the window is painted completely first: the
// calling thread's own window is shown when hidden (without activating it) and painted
// here; another thread's window (a modal dialog) is painted by its thread, synchronously,
// before the capture.
bool CaptureWindow(HWND window, bool paintFirst, RgbImage& image, std::string& error);

// Captures the window and writes it as a PNG file; false with the reason.
bool SaveScreenshot(HWND window, bool paintFirst, const std::string& path, RgbImage& image,
                    std::string& error);
