// Keeps Wine's desktop window in use for as long as a run of the test
// programs lasts.  Wine ends its desktop process as soon as no program uses
// it and starts it again for the next program that makes a window; under an
// emulated processor that restart costs seconds per test program.  The run
// script starts this program once and ends it with the run.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (GetDesktopWindow() == nullptr)
        return 1;
    Sleep(INFINITE);
    return 0;
}
