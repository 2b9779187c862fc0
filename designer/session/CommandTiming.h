// How long each command takes inside the designer, from the moment the session is
// given it to the moment it answers: what a person waits for at each step, without
// the process start and the loading of the outline.  Off unless asked for (--timings).
#pragma once

#include <string>

#include "Session.h"

class CommandTiming {
public:
    void Enable() { enabled_ = true; }
    // Runs the command on the session; when timing is on, prints "time: <ms> <command>"
    // to standard error after it, whether it succeeded or failed.
    bool Execute(DesignSession& session, const Command& command, std::string& error) const;

private:
    bool enabled_ = false;
};
