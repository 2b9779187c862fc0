/*
 * Keeps NAME.journal beside an outline for one session. Attach decides whether a journal already
 * there is a leftover: it exists and no other session holds it open. On the first change, Append
 * sets such a leftover aside, starts a fresh journal with its header and holds it open; each later
 * command is appended as script lines and flushed. Hold opens the file sharing read access only,
 * so another session's InUseByAnother sees a sharing violation. Whole-file writes go through a
 * temporary file moved into place, and End deletes the journal only when this session owns it.
 */
#include "SessionJournal.h"

#include <windows.h>

#include <fstream>

#include "SystemMessage.h"

namespace {

// Any failure of the attribute query counts as no file, not only a missing one.
bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool Fail(std::string& error, const std::string& what) {
    error = what + ": " + SystemMessage(GetLastError());
    return false;
}

} // namespace

// The command's text, then each dialog answer indented by two spaces: a command with two answers
// gives three lines.
std::string ScriptLines(const Command& command) {
    std::string lines = command.text + "\n";
    for (const Command& answer : command.answers)
        lines += "  " + answer.text + "\n";
    return lines;
}

void SessionJournal::Attach(const std::string& outlinePath) {
    Close();
    outline_ = outlinePath;
    path_ = outlinePath + ".journal";
    // A journal that another session holds open is that session's, not a leftover for this one to
    // recover.
    leftover_ = Exists(path_) && !InUseByAnother();
    owned_ = false;
    toldInUse_ = false;
}

// Asks for read access while sharing only read. Another session's handle has append access, so the
// open fails with a sharing violation. Any other failure, a missing file included, is not counted
// as in use.
bool SessionJournal::InUseByAnother() const {
    HANDLE file = CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

bool SessionJournal::Hold(std::string& error) {
    Close();
    // OPEN_EXISTING: Hold never creates the journal, so Append writes it whole first. With append
    // access, every write lands at the end.
    file_ = CreateFileA(path_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file_ == INVALID_HANDLE_VALUE)
        return Fail(error, "cannot open " + path_);
    owned_ = true;
    return true;
}

void SessionJournal::Close() {
    if (file_ != INVALID_HANDLE_VALUE)
        CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
}

std::string SessionJournal::header() const {
    return "# designer journal: the changes to " + outline_ +
           " since it was loaded or saved; 'designer " + outline_ +
           " --recover' replays them\n";
}

// The lines are cleared only once the file opens, so a failed read leaves the caller's vector as
// it was.
bool SessionJournal::ReadLeftover(std::vector<std::string>& lines, std::string& error) const {
    std::ifstream file(path_, std::ios::binary);
    if (!file) {
        error = "cannot read " + path_;
        return false;
    }
    lines.clear();
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return true;
}

// owned_ is set before Hold, so even when Hold fails, Append treats the journal as this session's.
// Append then retries Hold instead of setting the journal aside.
void SessionJournal::Adopt() {
    leftover_ = false;
    owned_ = true;
    std::string error;
    Hold(error); // when it cannot be held now, the next change tries again
}

// Written beside the file, flushed, then put in its place in one step: the file is always
// the old one or the new one, whole.
bool WriteWholeFile(const std::string& path, const std::string& text, std::string& error) {
    // CREATE_ALWAYS overwrites a .new left by an earlier write that did not finish.
    std::string temporary = path + ".new";
    HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Fail(error, "cannot write " + temporary);
    DWORD written = 0;
    bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
              written == text.size() && FlushFileBuffers(file);
    // The write's error is taken before CloseHandle can change it, and restored only when the
    // write failed. When the move failed, Fail reports the move's own error.
    DWORD code = GetLastError();
    CloseHandle(file);
    if (ok && MoveFileExA(temporary.c_str(), path.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    if (!ok)
        SetLastError(code);
    Fail(error, "cannot write " + path);
    DeleteFileA(temporary.c_str());
    return false;
}

bool SessionJournal::Rewrite(const std::vector<Command>& commands, std::string& error) {
    std::string text = header();
    for (const Command& command : commands)
        text += ScriptLines(command);
    // The held handle is closed before the replace: it shares no delete access, so it would block
    // MoveFileEx.
    leftover_ = false;
    Close();
    return WriteWholeFile(path_, text, error) && Hold(error);
}

bool SessionJournal::Append(const Command& command, std::string& error, std::string& notice) {
    // Before Attach there is no journal path, and appending does nothing and succeeds.
    if (path_.empty())
        return true;
    // Once another session is found holding the journal, this command succeeds unjournaled, and
    // the notice is given on the first such command only.
    if (!owned_ && !leftover_ && Exists(path_) && InUseByAnother()) {
        if (!toldInUse_)
            notice = "another session on " + outline_ + " holds " + path_ +
                     "; the changes of this one are not journaled";
        toldInUse_ = true;
        return true;
    }
    if (!owned_) {
        // A leftover still here at this session's first change was not recovered. It replaces any
        // earlier .old, so only the latest set-aside journal is kept.
        if (leftover_) {
            std::string aside = path_ + ".old";
            if (!MoveFileExA(path_.c_str(), aside.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return Fail(error, "cannot set the journal left by a session that did not end "
                                   "aside as " + aside);
            notice = "the journal left by a session that did not end (not recovered) is set "
                     "aside as " + aside;
            leftover_ = false;
        }
        if (!WriteWholeFile(path_, header(), error) || !Hold(error))
            return false;
    }
    // Reached when a Hold after Adopt failed: the journal is this session's but not open yet.
    if (file_ == INVALID_HANDLE_VALUE && !Hold(error))
        return false;
    std::string lines = ScriptLines(command);
    DWORD written = 0;
    bool ok = WriteFile(file_, lines.data(), static_cast<DWORD>(lines.size()), &written,
                        nullptr) &&
              written == lines.size() && FlushFileBuffers(file_);
    DWORD code = GetLastError();
    if (!ok) {
        SetLastError(code);
        return Fail(error, "cannot write " + path_);
    }
    return true;
}

// Only a journal this session owns is deleted; a leftover nobody recovered, or another session's,
// stays.
void SessionJournal::End() {
    Close();
    if (owned_)
        DeleteFileA(path_.c_str());
    owned_ = false;
}
