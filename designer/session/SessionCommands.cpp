// Running one command of a session: the command by its verb's row, the outline's text
// before it kept for diff and undo, and the outline put back when it fails.  Kept
// apart from the commands themselves, which it calls and which call nothing of it.
#include "Session.h"

bool DesignSession::Execute(const Command& command, std::string& error) {
    bool changes = command.Changes();
    std::string before = changes ? OutlineText() : std::string();
    std::vector<std::string> windows = OpenWindowNames();
    try {
        const Verb* verb = FindVerb(command.verb);
        if (verb == nullptr || !verb->run)
            throw CommandError("'" + command.verb + "' is no command of its own here");
        verb->run(*this, command);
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
