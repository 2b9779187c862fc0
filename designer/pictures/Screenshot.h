// Screenshots of windows as PNG files: a design window or a dialog, frame included,
// as it shows on the display.
#pragma once

#include <windows.h>

#include <string>

#include "PngWriter.h"

// The window's pixels as drawn now.  A hidden top-level window is shown first (without
// activating it) and painted by the calling thread, which must be the window's own.
bool CaptureWindow(HWND window, bool paintFirst, RgbImage& image, std::string& error);

// Captures the window and writes it as a PNG file; false with the reason.
bool SaveScreenshot(HWND window, bool paintFirst, const std::string& path, RgbImage& image,
                    std::string& error);
