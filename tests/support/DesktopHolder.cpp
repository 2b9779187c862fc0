// Keeps Wine's desktop in use for as long as a run of the test programs
// lasts.  Wine ends its desktop process as soon as no program uses it and
// starts it again for the next program that makes a window; under an
// emulated processor that restart costs seconds per test program, the
// desktop process keeps the output pipe of the program that started it, and
// a program that starts while the desktop goes and comes may find no screen.
//
// Run without arguments, it starts a copy of itself that holds the desktop
// and returns once that copy has it, so that no test program starts a
// desktop of its own meanwhile.  The copy sleeps until the run ends it
// (tools/wine32 stops the wineserver, which ends every Wine process).
#include <windows.h>

#include <cstring>

namespace {

const char kHeldEvent[] = "KorvalDesktopHeld";
const char kHoldArgument[] = "/hold";
const DWORD kStartTimeoutMs = 120000;

int Hold() {
    HANDLE held = OpenEventA(EVENT_MODIFY_STATE, FALSE, kHeldEvent);
    if (held == nullptr || GetDesktopWindow() == nullptr)
        return 1;
    SetEvent(held);
    CloseHandle(held);
    Sleep(INFINITE);
    return 0;
}

int StartHolder() {
    HANDLE held = CreateEventA(nullptr, TRUE, FALSE, kHeldEvent);
    if (held == nullptr)
        return 1;
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    char commandLine[MAX_PATH + 16] = {};
    wsprintfA(commandLine, "\"%s\" %s", path, kHoldArgument);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(path, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        CloseHandle(held);
        return 1;
    }
    // Either the copy holds the desktop, or it ended without it.
    HANDLE waits[] = {held, process.hProcess};
    DWORD woken = WaitForMultipleObjects(2, waits, FALSE, kStartTimeoutMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(held);
    return woken == WAIT_OBJECT_0 ? 0 : 1;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    return std::strcmp(commandLine, kHoldArgument) == 0 ? Hold() : StartHolder();
}
