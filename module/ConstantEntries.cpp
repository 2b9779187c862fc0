// The entries whose whole behaviour is a constant or a framework call.
#include <windows.h>

#include "DllHooks.h"
#include "KToolPalette.h"
#include "KorvalExports.h"
#include "ModuleGlobals.h"

namespace {
const char kCommandItemText[] = "ZarvoCICS...";
} // namespace

extern "C" BOOL WINAPI FilterDllMsg(MSG* msg) { return AfxFilterDllMsg(msg); }

extern "C" void WINAPI ProcessDllIdle() { AfxProcessDllIdle(); }

extern "C" LRESULT WINAPI NWinClassPaletteCreate(DWORD a, DWORD b) {
    return CKToolPalette().Create(a, b);
}

extern "C" LRESULT WINAPI NWinClassPaletteNotify(DWORD a, DWORD b, DWORD c, DWORD d) {
    return CKToolPalette().Notify(a, b, c, d);
}

extern "C" LRESULT WINAPI NWinPropHelp(DWORD, DWORD, DWORD, DWORD) { return 0; }

// The host gives a buffer of at least 13 bytes and no size; a null buffer
// gets nothing written and the answer 0.
extern "C" int NWinPropGetCommandItem(DWORD, DWORD, char* buffer, DWORD) {
    if (buffer == nullptr)
        return 0;
    CopyMemory(buffer, kCommandItemText, sizeof kCommandItemText);
    return static_cast<int>(sizeof kCommandItemText - 1);
}

// The palette object answers; it writes only through the pointers that are given.
extern "C" HBITMAP NWinClassPaletteQueryBitmapItem(DWORD, COLORREF* colour, DWORD* value) {
    return CKToolPalette().QueryBitmapItem(g_hPaletteBitmap, colour, value);
}
