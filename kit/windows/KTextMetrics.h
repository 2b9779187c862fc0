// Text measures of a design window, in pixels; 0 for a handle that is no window.
// They measure the font the window draws with: the one it reports (WM_GETFONT)
// when it has been given one, else the font of its device context.
#pragma once

#include <windows.h>

// The average character width: for a variable-pitch font, the width of the 52
// letters of the alphabet in both cases divided by 52; else the font's own average.
int AverageCharWidth(HWND window);
// The height of a line: the font's height and its external leading.
int LineHeight(HWND window);
