#include "SurfaceMenu.h"

#include <commdlg.h>

#include <cstdio>

#include "CommandText.h"
#include "SessionJournal.h"
#include "SurfaceWindow.h"

HMENU CreateSurfaceMenu() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    if (bar == nullptr || file == nullptr) {
        if (bar != nullptr)
            DestroyMenu(bar);
        if (file != nullptr)
            DestroyMenu(file);
        return nullptr;
    }
    AppendMenuA(file, MF_STRING, kMenuSaveScript, "Save session as &script...");
    AppendMenuA(file, MF_STRING, kMenuSaveLog, "Save &log as...");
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
    dialog.nMaxFile = sizeof file;
    dialog.lpstrTitle = title;
    dialog.lpstrDefExt = extension;
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameA(&dialog))
        return false;
    path = AsTyped(file);
    return true;
}

void SurfaceWindow::MenuCommand(int id) {
    if (id == kMenuSaveScript)
        SaveSessionAsScript();
    else if (id == kMenuSaveLog)
        SaveLog();
}

void SurfaceWindow::SaveSessionAsScript() {
    std::string path;
    // The session writes it: the same `script` command can be typed, or given a script.
    if (AskFileToWrite(window_, "Save session as script",
                       "Scripts (*.script)\0*.script\0All files\0*.*\0", "script", path))
        RunCommand("script " + Quoted(path));
}

void SurfaceWindow::SaveLog() {
    std::string path;
    if (!AskFileToWrite(window_, "Save log as", "Logs (*.log)\0*.log\0All files\0*.*\0", "log",
                        path))
        return;
    log_.Sync();
    std::string error;
    // A log is no command of the session: what happened is a note, so the log stays a script.
    if (WriteWholeFile(path, log_.Text(), error))
        Note("# log saved to " + path);
    else
        Note("# the log is not saved: " + error);
}
