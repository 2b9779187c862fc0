// Recovering the work of a session that did not end: the commands of the journal it left
// replayed onto the outline as loaded, in order, until one no longer applies.
#include <cstdio>

#include "Session.h"
#include "UnifiedDiff.h"

void DesignSession::Recover(const Command&) {
    if (!journal_.HasLeftover())
        throw CommandError("no journal of a session that did not end: " + journal_.Path() +
                           " is not there, or this session recovered or set it aside");
    if (!changes_.empty())
        throw CommandError("recover replays the journal onto " + path_ +
                           " as loaded: undo this session's changes first");
    std::vector<std::string> lines;
    std::string error;
    if (!journal_.ReadLeftover(lines, error))
        throw CommandError(error);
    std::vector<Command> commands;
    int readStop = 0;
    std::string readReason;
    bool readWhole = ReadCommands(lines, commands, readStop, readReason);
    if (!readWhole) {
        // A journal cut short (the session died writing it) replays up to where it breaks:
        // the commands read whole before that line.
        std::vector<Command> whole;
        for (const Command& command : commands)
            if (command.line < readStop &&
                (command.answers.empty() || command.answers.back().EndsDialog()))
                whole.push_back(command);
        commands = whole;
    }
    int stopLine = 0;
    std::string stopReason;
    std::string before = OutlineText();
    std::vector<Command> replayed;
    replaying_ = true;
    for (const Command& command : commands) {
        std::printf("> %s\n", command.text.c_str());
        for (const Command& answer : command.answers)
            std::printf(">   %s\n", answer.text.c_str());
        std::fflush(stdout);
        if (!Execute(command, error)) {
            stopLine = command.line;
            stopReason = error;
            break;
        }
        replayed.push_back(command);
    }
    replaying_ = false;
    if (stopLine == 0 && !readWhole) {
        stopLine = readStop;
        stopReason = readReason;
    }
    bool whole = stopLine == 0;
    std::string kept;
    if (whole)
        journal_.Adopt();
    else if (!journal_.Rewrite(replayed, kept))
        kept = "; the journal keeps its old lines: " + kept;
    std::printf("recovered %zu commands from %s\n", replayed.size(), journal_.Path().c_str());
    std::fputs(UnifiedDiff(before, OutlineText(), path_ + " as loaded", path_ + " recovered")
                   .c_str(),
               stdout);
    if (!whole) {
        std::fflush(stdout);
        std::fprintf(stderr,
                     "designer: %s:%d no longer applies (%s): the replay stopped there and "
                     "keeps the %zu commands before it%s\n",
                     journal_.Path().c_str(), stopLine, stopReason.c_str(), replayed.size(),
                     kept.c_str());
        std::fflush(stderr);
    }
}
