// The designer's main window: the palette, the form's design windows, the outline pane,
// the command line with its log and the status bar.  Every gesture on it is one command
// of the session, run exactly as a script runs it and echoed in the log; any command can
// be typed on the command line.
#pragma once

#include <windows.h>

#include <string>

#include "CommandTiming.h"
#include "GestureTiming.h"
#include "KorvalBinding.h"
#include "OutlinePane.h"
#include "Palette.h"
#include "Session.h"
#include "SurfaceEditGestures.h"
#include "SurfaceSelection.h"
#include "SurfaceLog.h"

class SurfaceWindow {
public:
    // The window, hidden until Run; null when it cannot be made.  It is the session's
    // designer window (the owner of the module's dialogs), so it comes first.
    HWND Create(const std::string& outlinePath, const KorvalBinding& korval);
    // Opens the outline's top-level windows for design, shows the window and runs its
    // message loop until it is closed.  The exit code: whether any command failed.  timing
    // says whether each gesture's steps are timed (--timings).
    int Run(DesignSession& session, const CommandTiming& timing = CommandTiming());

    // Runs one command line as typed or as a gesture made it; false when it failed.
    bool RunCommand(const std::string& text);

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // A gesture on a design window or a key, taken before the window it went to sees it.
    bool TakeGesture(const MSG& message);
    void Click(HWND window, POINT screen);
    // The item's context menu; only a data source has one.
    void ContextMenu(HWND window, POINT screen);
    // The file dialog, then the copybook's preview; OK runs the one `items` command.
    void DataItemsFromCopybook(const std::string& source);
    // Ctrl+O: another outline, after asking about this one's unsaved changes.
    void OpenAnother();
    // Asks about unsaved changes before doing what; false when the person cancelled or
    // the save failed.
    bool MayLeave(const std::string& doing);
    // Every top-level window of the outline opened for design, then where they are.
    void OpenForms();
    // "Wire to" on a push button or field; the wiring picked runs as one `wire` command.
    void WireFromMenu(HITEM item, POINT screen);
    // The menu bar's commands (SurfaceMenu.cpp).
    void MenuCommand(int id);
    void SaveSessionAsScript();
    void SaveLog();
    void Layout();
    // A comment in the log and on standard output: what changed nothing, for the script.
    void Note(const std::string& comment);
    // After each command: the design windows inside the form pane, the outline pane and
    // the status bar as the outline now is.
    void Refresh();
    void Select(const std::string& name);
    // The selection dropped, as the log says, when its item is gone.
    void Deselect();
    // The status bar; and the pane's own selection, in the log whenever it changes.
    void ShowStatus();
    HITEM TopLevelWindowOf(const OutlineView& view, HITEM item) const;

    HWND window_ = nullptr;
    HWND forms_ = nullptr;
    SurfaceLog log_;
    HWND commandLine_ = nullptr;
    HWND status_ = nullptr;
    Palette palette_;
    SurfaceSelection marks_;
    SurfaceEditGestures edits_{
        {[this](const std::string& text) { return RunCommand(text); },
         [this](const std::string& name) { Select(name); },
         [this](const std::string& comment) { Note(comment); }},
        marks_};
    OutlinePane outline_;
    DesignSession* session_ = nullptr;
    std::string outlinePath_;
    std::string selected_; // by name: undo loads the outline anew, with new item handles
    std::string paneShown_; // the pane's selection as last written to the log
    std::string lastCommand_;
    std::string lastResult_;
    bool failed_ = false;
    GestureTiming timing_;
};
