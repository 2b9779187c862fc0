// How long each command takes inside the designer, from the moment the session is
// given it to the moment it answers: what a person waits for at each step, without
// the process start and the loading of the outline.  Off unless asked for (--timings).
#pragma once

#include <windows.h>

#include <string>

#include "Session.h"

class CommandTiming {
public:
    void Enable() { enabled_ = true; }
    bool Enabled() const { return enabled_; }
    // Runs the command on the session; when timing is on, prints "time: <ms> <command>"
    // to standard error after it, whether it succeeded or failed.
    bool Execute(DesignSession& session, const Command& command, std::string& error) const;
    // When timing is on, prints "time: <ms> <what>" for a span measured elsewhere (a
    // gesture of the design surface), in the same form as a command's.
    void Report(const LARGE_INTEGER& start, const LARGE_INTEGER& end, const std::string& what) const;
    // The clock the spans are read on.
    static LARGE_INTEGER Now();

private:
    bool enabled_ = false;
};
