// The surface's File menu as the main window answers it: the session saved as a script,
// the log saved.  Members of SurfaceWindow kept beside the menu's own file, which makes the
// menu and the file dialog and knows nothing of the window.
#include <string>

#include "CommandText.h"
#include "SessionJournal.h"
#include "SurfaceMenu.h"
#include "SurfaceWindow.h"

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
