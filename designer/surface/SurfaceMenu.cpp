/*
 * Builds the surface's menu bar, with one File popup holding the two save commands, and asks for a
 * file to write through the common save dialog.
 */
#include "SurfaceMenu.h"

#include <commdlg.h>

#include "CommandText.h"

HMENU CreateSurfaceMenu() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    // On partial failure whichever menu was made is destroyed, and null means no menu.
    if (bar == nullptr || file == nullptr) {
        if (bar != nullptr)
            DestroyMenu(bar);
        if (file != nullptr)
            DestroyMenu(file);
        return nullptr;
    }
    AppendMenuA(file, MF_STRING, kMenuSaveScript, "Save session as &script...");
    AppendMenuA(file, MF_STRING, kMenuSaveLog, "Save &log as...");
    // Once appended, the popup belongs to the bar and is destroyed with it.
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    return bar;
}

bool AskFileToWrite(HWND owner, const char* title, const char* filter, const char* extension,
                    std::string& path) {
    char file[4 * MAX_PATH] = "";
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = file;
    // nMaxFile counts characters; with a char buffer that equals sizeof.
    dialog.nMaxFile = sizeof file;
    dialog.lpstrTitle = title;
    dialog.lpstrDefExt = extension;
    // OFN_NOCHANGEDIR keeps the process's current directory, and OFN_OVERWRITEPROMPT asks before
    // an existing file is replaced.
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR;
    // Cancel or a dialog failure returns false and leaves path untouched.
    if (!GetSaveFileNameA(&dialog))
        return false;
    path = AsTyped(file);
    return true;
}
