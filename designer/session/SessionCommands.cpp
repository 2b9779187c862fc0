// Running one command of a session: the command by its verb, the outline's text
// before it kept for diff and undo, and the outline put back when it fails.  Kept
// apart from the commands themselves, which it calls and which call nothing of it.
#include <cstdio>

#include "Session.h"

bool DesignSession::Execute(const Command& command, std::string& error) {
    bool changes = command.Changes();
    std::string before = changes ? OutlineText() : std::string();
    std::vector<std::string> windows = OpenWindowNames();
    try {
        Dispatch(command);
        if (changes) {
            if (OutlineText() != before)
                changes_.push_back({command.text, before});
            RebuildOpenWindows();
        }
        return true;
    } catch (const CommandError& e) {
        error = e.what();
    } catch (const std::exception& e) {
        error = std::string("the command failed: ") + e.what();
    }
    // A command that fails leaves the outline as it found it.
    try {
        if (changes && OutlineText() != before)
            Replace(before, windows);
    } catch (const std::exception& e) {
        error += std::string("; the outline could not be put back: ") + e.what();
    }
    return false;
}

void DesignSession::Dispatch(const Command& command) {
    const std::string& verb = command.verb;
    if (verb == "open")
        Open(command);
    else if (verb == "windows")
        ListWindows();
    else if (verb == "place")
        Place(command);
    else if (verb == "properties")
        Properties(command);
    else if (verb == "wire")
        Wire(command);
    else if (verb == "rename")
        Rename(command);
    else if (verb == "print")
        Print();
    else if (verb == "diff")
        Diff();
    else if (verb == "undo")
        Undo();
    else if (verb == "save")
        Save(command);
    else if (verb == "screenshot")
        Screenshot(command);
    else if (verb == "probe")
        Probe(command);
    else if (verb == "call")
        Call(command);
    else if (verb == "help")
        std::fputs(kCommandHelp, stdout);
    else if (verb == "quit" || verb == "exit")
        quit_ = true;
    else
        throw CommandError("'" + verb + "' is no command of its own here");
}
