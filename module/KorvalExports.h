// The entries of KORVAL11.DLL: each declared once, beside the pointer type by
// which a host calls it, and numbered by the ordinal under which the export
// table lists it.  The host finds every entry by ordinal
// (GetProcAddress(module, MAKEINTRESOURCE(n))).  Every file that defines an
// entry includes this header, so a definition whose arguments, result or
// calling convention differ from the declaration fails the build, and the
// static_asserts tie each declaration to its pointer type.
//
// Calling conventions: the entries whose exported names carry an @N suffix are
// stdcall (WINAPI); the undecorated ones are cdecl, so a host may pass them
// more values than they read.
#pragma once

#include <windows.h>

#include <type_traits>

#include "KDataSourceProtocol.h"

enum KorvalOrdinal {
    ORD_CicsDSWndProc = 1,
    ORD_FilterDllMsg = 2,
    ORD_ProcessDllIdle = 3,
    ORD_NWinClassPaletteCreate = 4,
    ORD_NWinClassPaletteNotify = 5,
    ORD_NWinPropHelp = 6,
    ORD_NWinPropEditorItem = 20,
    ORD_NWinPropGetCommandItem = 21,
    ORD_NWinPropNotifyItem = 22,
    ORD_NWinClassPaletteQueryBitmapItem = 25,
    ORD_DSEnumItems = 30,
    ORD_DSEnumCommands = 31,
    ORD_DSFormatCommander = 33,
    ORD_DSFormatVisualizer = 34,
};

#define KORVAL_ENTRY(name, pointerType)                                                            \
    static_assert(std::is_same<decltype(&name), pointerType>::value,                              \
                  #name " is declared as its pointer type says")

// The component's design-time window procedure.
typedef LRESULT(CALLBACK* PFN_CicsDSWndProc)(HWND, UINT, WPARAM, LPARAM);
extern "C" LRESULT CALLBACK CicsDSWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
KORVAL_ENTRY(CicsDSWndProc, PFN_CicsDSWndProc);

// The message-filter and idle hooks.
typedef BOOL(WINAPI* PFN_FilterDllMsg)(MSG*);
extern "C" BOOL WINAPI FilterDllMsg(MSG* msg);
KORVAL_ENTRY(FilterDllMsg, PFN_FilterDllMsg);

typedef void(WINAPI* PFN_ProcessDllIdle)(void);
extern "C" void WINAPI ProcessDllIdle(void);
KORVAL_ENTRY(ProcessDllIdle, PFN_ProcessDllIdle);

// The class palette and help: fixed answers.
typedef LRESULT(WINAPI* PFN_NWinClassPaletteCreate)(DWORD, DWORD);
extern "C" LRESULT WINAPI NWinClassPaletteCreate(DWORD, DWORD);
KORVAL_ENTRY(NWinClassPaletteCreate, PFN_NWinClassPaletteCreate);

typedef LRESULT(WINAPI* PFN_NWinClassPaletteNotify)(DWORD, DWORD, DWORD, DWORD);
extern "C" LRESULT WINAPI NWinClassPaletteNotify(DWORD, DWORD, DWORD, DWORD);
KORVAL_ENTRY(NWinClassPaletteNotify, PFN_NWinClassPaletteNotify);

typedef LRESULT(WINAPI* PFN_NWinPropHelp)(DWORD, DWORD, DWORD, DWORD);
extern "C" LRESULT WINAPI NWinPropHelp(DWORD, DWORD, DWORD, DWORD);
KORVAL_ENTRY(NWinPropHelp, PFN_NWinPropHelp);

// The property editor and item notification.
typedef WORD (*PFN_NWinPropEditorItem)(HWND parent, DWORD outline, DWORD item);
extern "C" WORD NWinPropEditorItem(HWND parent, DWORD outline, DWORD item);
KORVAL_ENTRY(NWinPropEditorItem, PFN_NWinPropEditorItem);

typedef int (*PFN_NWinPropGetCommandItem)(DWORD, DWORD, char* buffer, DWORD);
extern "C" int NWinPropGetCommandItem(DWORD, DWORD, char* buffer, DWORD);
KORVAL_ENTRY(NWinPropGetCommandItem, PFN_NWinPropGetCommandItem);

typedef int (*PFN_NWinPropNotifyItem)(DWORD outline, DWORD item, DWORD, DWORD code,
                                      DWORD detail, DWORD);
extern "C" int NWinPropNotifyItem(DWORD outline, DWORD item, DWORD, DWORD code, DWORD detail,
                                  DWORD);
KORVAL_ENTRY(NWinPropNotifyItem, PFN_NWinPropNotifyItem);

typedef HBITMAP (*PFN_NWinClassPaletteQueryBitmapItem)(DWORD, COLORREF* colour, DWORD* value);
extern "C" HBITMAP NWinClassPaletteQueryBitmapItem(DWORD, COLORREF* colour, DWORD* value);
KORVAL_ENTRY(NWinClassPaletteQueryBitmapItem, PFN_NWinClassPaletteQueryBitmapItem);

// The data-source protocol: data items, commands, and the formatting of the
// windows wired to a component, declared with the pointer types by which an
// importer of the protocol calls them.
extern "C" int DSEnumItems(HWND component, DWORD stringArray);
KORVAL_ENTRY(DSEnumItems, PFN_DSEnumItems);

extern "C" int DSEnumCommands(HWND component, HWND listBox);
KORVAL_ENTRY(DSEnumCommands, PFN_DSEnumCommands);

extern "C" int DSFormatCommander(DWORD outline, DWORD item);
KORVAL_ENTRY(DSFormatCommander, PFN_DSFormatCommander);

extern "C" int DSFormatVisualizer(DWORD outline, DWORD item, DWORD, DWORD);
KORVAL_ENTRY(DSFormatVisualizer, PFN_DSFormatVisualizer);

#undef KORVAL_ENTRY
