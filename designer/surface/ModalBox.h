// A modal box of the surface's own: a dialog with no controls in its template, which its
// procedure makes on WM_INITDIALOG, centred over its owner.
#pragma once

#include <windows.h>

// Runs the box of that size (dialog units) with proc; the value EndDialog gave.
INT_PTR RunModalBox(HWND owner, short width, short height, DLGPROC proc, LPARAM data);
