// Running one command of a session: the command by its verb's row, the outline's text
// before it kept for diff and undo, and the outline put back when it fails.  Kept
// apart from the commands themselves, which it calls and which call nothing of it.
#include "Session.h"

#include <cstdio>

bool DesignSession::Execute(const Command& command, std::string& error) {
    bool changes = command.Changes();
    std::string before = changes ? OutlineText() : std::string();
    std::vector<std::string> windows = OpenWindowNames();
    personAnswers_.clear();
    try {
        const Verb* verb = FindVerb(command.verb);
        if (verb == nullptr || !verb->run)
            throw CommandError("'" + command.verb + "' is no command of its own here");
        DWORD stringsBefore = mervik_.liveStrings();
        verb->run(*this, command);
        DWORD stringsAfter = mervik_.liveStrings();
        if (stringsAfter > stringsBefore) {
            // Whoever made them (the module or the designer) never freed them: in a
            // long session of the IDE that is memory lost at every such command.
            std::string leak = "'" + command.text + "' left " +
                               std::to_string(stringsAfter - stringsBefore) +
                               " caller-owned host strings behind (MERVIK11's live count " +
                               std::to_string(stringsBefore) + " before, " +
                               std::to_string(stringsAfter) + " after)";
            if (strict_)
                throw CommandError(leak + "; --strict makes that a failure");
            std::fflush(stdout);
            std::fprintf(stderr, "designer: %s\n", leak.c_str());
            std::fflush(stderr);
        }
        bool journaled = (command.effect & kJournaled) != 0;
        if (changes) {
            if (OutlineText() != before) {
                changes_.push_back({command.text, before});
                journaled = true;
            }
            RebuildOpenWindows();
        }
        if (journaled) {
            // A dialog the person answered is journaled with their answers, so it replays.
            Command recorded = command;
            if (!personAnswers_.empty())
                recorded.answers = personAnswers_;
            Journal(recorded);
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
