// NAME.journal beside an outline: each command that changed the outline, appended and
// flushed to disk before the designer answers, as the script line it is (a dialog's
// answers under it), so that the work since the last save outlives a session that dies.
// A save of the outline or a normal end of the session removes it; a journal found
// when the outline is opened was left by a session that did not end.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "Command.h"

class SessionJournal {
public:
    SessionJournal() = default;
    ~SessionJournal() { Close(); }
    SessionJournal(const SessionJournal&) = delete;
    SessionJournal& operator=(const SessionJournal&) = delete;
    // Looks for a journal left beside the outline by a session that did not end.
    void Attach(const std::string& outlinePath);
    const std::string& Path() const { return path_; }
    // A journal of a session that did not end is there and not yet this session's own.
    bool HasLeftover() const { return leftover_; }
    // Its lines; false with the reason when it cannot be read.
    bool ReadLeftover(std::vector<std::string>& lines, std::string& error) const;
    // The left journal becomes this session's own, as it is (all of it was replayed).
    void Adopt();
    // Replaces the journal whole with these commands (those of a replay that stopped).
    bool Rewrite(const std::vector<Command>& commands, std::string& error);
    // Appends a command and flushes it to disk.  A left journal nobody recovered is set
    // aside first as NAME.journal.old, said in notice.  While another session on the same
    // outline holds the journal, this one's commands are not journaled (said in notice,
    // once): the journal is that session's.
    bool Append(const Command& command, std::string& error, std::string& notice);
    // The session's own journal is removed: its changes were saved, or the session ended.
    void End();

private:
    std::string header() const;
    // The session holds its journal open while it runs: another session cannot set it
    // aside or remove it, and sees that it is in use.
    bool Hold(std::string& error);
    void Close();
    bool InUseByAnother() const;

    std::string outline_;
    std::string path_;
    bool leftover_ = false;
    bool owned_ = false;
    bool toldInUse_ = false;
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

// The lines of one command as a journal or a script holds them.
std::string ScriptLines(const Command& command);
// Writes the file whole or not at all: written beside it, flushed, then put in its place
// in one step.  False with the reason (the system's) when it cannot be written.
bool WriteWholeFile(const std::string& path, const std::string& text, std::string& error);
