// The design surface's menu bar: File > Save session as script..., Save log as....
#pragma once

#include <windows.h>

#include <string>

enum SurfaceMenuId { kMenuSaveScript = 300, kMenuSaveLog };

HMENU CreateSurfaceMenu();
// The common file dialog for a file to write; false when the person cancels it.  The
// path as the person would type it (AsTyped).
bool AskFileToWrite(HWND owner, const char* title, const char* filter, const char* extension,
                    std::string& path);
