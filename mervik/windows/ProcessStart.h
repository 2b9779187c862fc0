// Starting a command line as a new process, as the IDE starts the application
// it runs for a test.
#pragma once

#include <cstdint>

namespace mervik {

// Starts the command line (program and arguments, as CreateProcess reads them);
// true with the new process's id when it started.  The process runs on its own:
// nothing waits for it.
bool StartProcess(const char* commandLine, uint32_t* processId);

} // namespace mervik
