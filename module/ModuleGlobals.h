// What KORVAL11.DLL holds from load to unload.  The handles are set by
// CKorvalApp::InitInstance.
#pragma once

#include <windows.h>

#include "DataItemTable.h"

extern HINSTANCE g_hModuleInstance;
extern HICON g_hComponentIcon;    // icon 132, painted by the component window
extern HBITMAP g_hPaletteBitmap;  // bitmap 131, handed to the class palette

extern const char kComponentWindowClass[]; // "ZCicsDataSource"

// The data items of every Program Service enumerated since the load, handed to
// the enumeration by the entry.  Built before the application object and
// destroyed after it.
extern cics::CDataItemTable DataItemTable;
