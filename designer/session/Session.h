// A design session on one outline: the commands a developer gives the IDE, run
// against MERVIK11.DLL and KORVAL11.DLL as the IDE runs them.  A command either
// succeeds or fails with a reason and leaves the outline as it found it; each
// command that changed the outline can be shown as a diff and undone.
#pragma once

#include <windows.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Command.h"
#include "FileFingerprint.h"
#include "KorvalBinding.h"
#include "MervikBinding.h"
#include "OutlineView.h"
#include "SessionJournal.h"

namespace copybook {
struct Reading;
}

// The window class of the module's components: the class their component definition names.
constexpr char kComponentClass[] = "ZCicsDataSource";

// A command that cannot be done: the reason, for the person who gave it.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DesignSession {
public:
    // designer: the IDE's own window, the owner of the module's dialogs.
    DesignSession(const MervikBinding& mervik, const KorvalBinding& korval, HWND designer);
    ~DesignSession();
    DesignSession(const DesignSession&) = delete;
    DesignSession& operator=(const DesignSession&) = delete;

    // Loads the outline file; false with the reason (and its line) when it does not load.
    // A journal left beside it by a session that did not end is announced, and offered
    // to 'recover'.
    bool Open(const std::string& path, std::string& error);
    // Runs one command; false with the reason, the outline unchanged.
    bool Execute(const Command& command, std::string& error);
    bool QuitAsked() const { return quit_; }
    // A command that leaves caller-owned host strings behind fails instead of only being
    // reported.
    void SetStrict(bool strict) { strict_ = strict; }
    // Why no person can answer a dialog here (a script, no terminal, a display nobody
    // sees); empty when one can, and a dialog without answers is left to them.
    void SetNobodyAnswers(const std::string& why) { nobodyAnswers_ = why; }
    DWORD Outline() const { return outline_; }
    // The outline file the session works on, as the caller named it.
    const std::string& Path() const { return path_; }
    // The outline differs from the file as loaded or last saved to it.
    bool HasUnsavedChanges() const;
    // The answers the person gave at the display to the dialog of the last command, as
    // script lines; none when the command had its answers written out or opened none.
    const std::vector<Command>& PersonAnswers() const { return personAnswers_; }
    // What `rename NAME NEWNAME` would change, as `rename --preview` shows it, or throws
    // CommandError when it would be refused; changes nothing.
    std::string RenamePreviewOf(const std::string& name, const std::string& newName) const;
    // The open outline as it is now, for a view that shows it (the design surface).
    OutlineView View() const { return OutlineView(mervik_, outline_); }
    // What `items NAME from FILE` would read, every item an output, for a preview in which
    // the person picks the inputs; changes nothing.  Throws CommandError when NAME is no
    // Program Service or the copybook cannot be read or is refused.
    copybook::Reading ReadItemsOf(const std::string& name, const std::string& file);
    // What the data source NAME offers to wire, as its module lists it: its commands
    // (DSEnumCommands) or its data items (DSEnumItems); changes nothing.  Throws
    // CommandError when NAME is no data source.
    std::vector<std::string> OfferedBy(const std::string& name, bool commands);

private:
    // A command that changed the outline: MERVIK11 keeps what reverses it, as a step
    // under the mark set before the command.
    struct Change {
        std::string command;
        DWORD step;
    };

    std::string OutlineText() const;
    // The outline's text as it was before the step.
    std::string TextBefore(const Change& change) const;
    // Forgets the open windows whose items are gone.
    void KeepOpenWindowsThatExist();
    // The session's commands, each run by its verb's row.
    friend struct VerbTable;

    HITEM Item(const std::string& name) const;
    HITEM TopLevelWindowOf(HITEM item) const;
    HWND OpenWindow(HITEM window);
    // The item's design window, its top-level window opened when needed.
    HWND DesignWindowOf(HITEM item);
    bool IsComponent(HITEM item) const;
    // The Program Service NAME names; throws when it names anything else.
    HITEM ProgramService(const std::string& name) const;
    // The item's message actions (where the module writes generated code) as lines.
    std::string CodeOf(HITEM item) const;
    // Says so when an entry that writes code left the item's message actions as they were.
    void SayWhenNoCode(const std::string& entry, HITEM item, const std::string& before) const;

    void OpenForDesign(const Command& command);
    void ListWindows(const Command& command) const;
    void Place(const Command& command);
    void Properties(const Command& command);
    void Wire(const Command& command);
    // The module's list for a data source's design window, and the count it answered.
    std::vector<std::string> Offers(HWND sourceWindow, bool commands, int& count) const;
    void Items(const Command& command);
    void Rename(const Command& command);
    void Move(const Command& command);
    void Delete(const Command& command);
    // The item NAME names when it is a window in a window's contents (what a person drags
    // on a form); throws, naming the verb, for anything else.
    HITEM ChildWindow(const std::string& name, const char* verb) const;
    void PreviewRename(HITEM item, const std::string& newName) const;
    // The item to rename, when the rename may go ahead; throws the reason otherwise.
    HITEM RenameTarget(const std::string& name, const std::string& newName) const;
    void Print(const Command& command) const;
    void Diff(const Command& command) const;
    void Undo(const Command& command);
    void Save(const Command& command);
    // Refuses to overwrite a file this session loaded or saved that has changed on disk
    // since (someone else wrote it), unless forced.
    void CheckUnchangedOnDisk(const std::string& path, bool force) const;
    void Remember(const std::string& path);
    void Recover(const Command& command);
    // Appends a command that changed the outline to the journal; a journal that cannot
    // be written is said, and the command stands.
    void Journal(const Command& command);
    // Writes the commands that changed the outline since it was opened as a script.
    void WriteScript(const Command& command) const;
    void Screenshot(const Command& command);
    void Probe(const Command& command);
    void Call(const Command& command);
    void Help(const Command& command) const;
    void Quit(const Command& command);

    const MervikBinding& mervik_;
    const KorvalBinding& korval_;
    HWND designer_;
    DWORD outline_ = 0;
    std::vector<HITEM> openWindows_; // top-level windows open for design
    std::vector<Change> changes_;
    bool quit_ = false;
    bool strict_ = false;
    std::string nobodyAnswers_;
    std::string path_; // the outline file as the caller named it
    std::map<std::string, FileFingerprint> onDisk_; // by FileKey: as loaded or last saved
    SessionJournal journal_;
    std::vector<Command> personAnswers_;
    std::string savedText_; // the outline as loaded from or last saved to path_
    // Every command that changed the outline since it was opened, an undo and the
    // commands a recover replayed included: a script that replays to the outline as now.
    std::vector<Command> script_;
    bool replaying_ = false; // a recover runs the journal's commands: not journaled again
};
