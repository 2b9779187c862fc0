/*
 * Makes modal boxes whose controls are created by code: RunModalBox builds an empty dialog
 * template in memory and runs it, BoxControl adds a child control with a font, and EndOnCancel
 * closes the box on Cancel.
 */
#include "ModalBox.h"

#include <cstring>

INT_PTR RunModalBox(HWND owner, short width, short height, DLGPROC proc, LPARAM data) {
    // The template's 18 bytes on a DWORD boundary, then its empty menu, class and title,
    // a zero WORD each.
    DLGTEMPLATE header = {};
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    header.cx = width;
    header.cy = height;
    // 16 zeroed WORDs: the header's 18 bytes, then the zero menu, class and title WORDs at bytes
    // 18, 20 and 22; its control count of zero leaves the box empty.
    alignas(4) WORD templ[16] = {};
    std::memcpy(templ, &header, 18);
    return DialogBoxIndirectParamA(GetModuleHandleA(nullptr),
                                   reinterpret_cast<DLGTEMPLATE*>(templ), owner, proc, data);
}

HWND BoxControl(HWND dialog, const char* className, const char* text, DWORD style, DWORD exStyle,
                int x, int y, int width, int height, int id, HFONT font) {
    HWND control = CreateWindowExA(
        exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    // FALSE: the control is not redrawn now, as it is made before the box first paints.
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

bool EndOnCancel(HWND dialog, WPARAM wParam) {
    if (LOWORD(wParam) != IDCANCEL)
        return false;
    EndDialog(dialog, IDCANCEL);
    return true;
}
