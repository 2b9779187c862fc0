// A modal box of the surface's own: a dialog with no controls in its template, which its
// procedure makes on WM_INITDIALOG, centred over its owner.
#pragma once

#include <windows.h>

// Runs the box of that size (dialog units) with proc; the value EndDialog gave.
INT_PTR RunModalBox(HWND owner, short width, short height, DLGPROC proc, LPARAM data);

// One of the box's controls, visible, in font, at that place in pixels of its client area.
HWND BoxControl(HWND dialog, const char* className, const char* text, DWORD style, DWORD exStyle,
                int x, int y, int width, int height, int id, HFONT font);

// Ends the box with IDCANCEL when the WM_COMMAND's wParam is Cancel (its button, Esc or the
// close box); whether it was.
bool EndOnCancel(HWND dialog, WPARAM wParam);
