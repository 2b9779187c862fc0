// The three ways commands reach a session: a script file, the command line, and a
// prompt on standard input.  Each answers the program's exit code.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "CommandTiming.h"
#include "Session.h"

enum DesignerExit { kExitDone = 0, kExitFailed = 1, kExitUsage = 2 };

// Runs the lines in order, each echoed before its output, and stops at the first command
// that fails.  A malformed or misplaced line is reported with its number (where names the
// source: the script file, or "command" for the command line) before anything runs.
// timing says whether each command's time is printed.
int RunLines(DesignSession& session, const std::vector<std::string>& lines,
             const std::string& where, const CommandTiming& timing = CommandTiming());
int RunScriptFile(DesignSession& session, const std::string& path,
                  const CommandTiming& timing = CommandTiming());

// An interactive session: a prompt for each command; a command that fails is reported
// and the session goes on.  The exit code says whether any failed.
int RunPrompt(DesignSession& session, std::FILE* in, const CommandTiming& timing = CommandTiming());
