// A program for the test-run tests: writes the command line it was started
// with into the file its first argument names, says so through the event the
// test waits on, and ends.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr)
        return 1;
    std::fputs(GetCommandLineA(), out);
    std::fclose(out);
    if (HANDLE written = OpenEventA(EVENT_MODIFY_STATE, FALSE, "KorvalRunProbeWritten")) {
        SetEvent(written);
        CloseHandle(written);
    }
    return 0;
}
