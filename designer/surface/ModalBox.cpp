#include "ModalBox.h"

#include <cstring>

INT_PTR RunModalBox(HWND owner, short width, short height, DLGPROC proc, LPARAM data) {
    // The template's 18 bytes on a DWORD boundary, then its empty menu, class and title,
    // a zero WORD each.
    DLGTEMPLATE header = {};
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    header.cx = width;
    header.cy = height;
    alignas(4) WORD templ[16] = {};
    std::memcpy(templ, &header, 18);
    return DialogBoxIndirectParamA(GetModuleHandleA(nullptr),
                                   reinterpret_cast<DLGTEMPLATE*>(templ), owner, proc, data);
}
