/*
 * Starts a command line with CreateProcessA, inheriting no handles and using the caller's
 * environment and current folder, then closes both returned handles at once, so only the process
 * id outlives the call.
 */
#include "ProcessStart.h"

#include <windows.h>

#include <string>

namespace mervik {

bool StartProcess(const char* commandLine, uint32_t* processId) {
    if (commandLine == nullptr)
        return false;
    std::string writable(commandLine); // CreateProcessA may write into the line it is given
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &writable[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (processId != nullptr)
        *processId = process.dwProcessId;
    return true;
}

} // namespace mervik
