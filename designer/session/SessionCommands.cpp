// Running one command of a session: the command by its verb's row under a mark of
// MERVIK11's change record, kept as a step for diff and undo when it changed the
// outline's text, and reversed when it fails.  Kept apart from the commands
// themselves, which it calls and which call nothing of it.
#include "Session.h"

#include <cstdio>

bool DesignSession::Execute(const Command& command, std::string& error) {
    bool changes = command.Changes();
    // From here on MERVIK11 records what reverses each change the command makes, at the
    // cost of what it changes: nothing of the whole outline is copied or printed.
    DWORD mark = changes ? mervik_.markChanges(outline_) : 0;
    if (changes && mark == 0) {
        error = "the outline library keeps no record of changes to this outline";
        return false;
    }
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
            // A command that wrote only what was there is no step of its own: what it did
            // is undone with the step before it.
            bool changed = mervik_.textChanged(outline_, mark) > 0;
            changes_.reserve(changes_.size() + 1); // nothing throws once the step is kept
            mervik_.refreshWindows(outline_, mark);
            KeepOpenWindowsThatExist();
            mervik_.keepChanges(outline_, mark, changed ? TRUE : FALSE);
            if (changed) {
                changes_.push_back({command.text, mark}); // the step keeps its mark's id
                journaled = true;
            }
            mark = 0;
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
    // A command that fails leaves the outline as it found it: whatever it changed is
    // reversed from the record, and the design windows of what it touched with it.
    if (mark != 0 && !mervik_.revertChanges(outline_, mark))
        error += "; the outline could not be put back";
    KeepOpenWindowsThatExist();
    return false;
}
