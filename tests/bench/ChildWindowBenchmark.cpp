// What creating many child windows costs the window system itself, under the same
// Wine as the designer: the floor under the designer's `open` of a large form, run by
// `tools/run bench-designer` beside it.  Not a test: it measures and prints.
//
//   child_window_benchmark.exe COUNT REPEATS
//
// Creates COUNT visible child windows in a hidden top-level window, as the design
// windows of a form are made, then destroys them; prints the median of REPEATS runs,
// once for plain windows (a class of ours with the default window procedure) and once
// for the standard controls a form of push buttons and fields gets (BUTTON and EDIT in
// turn):
//   children COUNT PLAIN_MS CONTROLS_MS
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchClock.h"

namespace {

const char kPlainClass[] = "PlainChildWindow";

// Milliseconds to create COUNT children; -1 when the window system refused one.
double CreateChildren(int count, bool controls) {
    HWND top = CreateWindowExA(0, kPlainClass, "form", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    if (top == nullptr)
        return -1;
    double t0 = Now();
    bool made = true;
    for (int k = 0; k < count && made; ++k) {
        const char* className = !controls ? kPlainClass : k % 2 == 0 ? "BUTTON" : "EDIT";
        DWORD style = WS_CHILD | WS_VISIBLE |
                      (!controls    ? 0
                       : k % 2 == 0 ? BS_PUSHBUTTON
                                    : WS_BORDER | ES_AUTOHSCROLL);
        // The same grid as the benchmark's forms: pairs down columns of 200.
        int x = (k / 400) * 384 + (k % 2) * 130 + 10, y = 67 + ((k / 2) % 200) * 38;
        made = CreateWindowExA(0, className, "child", style, x, y, 120, 34, top, nullptr,
                               GetModuleHandleA(nullptr), nullptr) != nullptr;
    }
    double t1 = Now();
    DestroyWindow(top);
    return made ? (t1 - t0) * 1e3 : -1;
}

double Median(int count, int repeats, bool controls) {
    std::vector<double> times;
    for (int run = 0; run < repeats; ++run) {
        double ms = CreateChildren(count, controls);
        if (ms < 0)
            return -1;
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: child_window_benchmark COUNT REPEATS\n");
        return 2;
    }
    int count = std::max(1, std::atoi(argv[1]));
    int repeats = std::max(1, std::atoi(argv[2]));
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kPlainClass;
    if (!RegisterClassA(&wc)) {
        std::fprintf(stderr, "cannot register the window class\n");
        return 1;
    }
    double plain = Median(count, repeats, false);
    double controls = Median(count, repeats, true);
    if (plain < 0 || controls < 0) {
        std::fprintf(stderr, "the window system refused one of %d child windows\n", count);
        return 1;
    }
    std::printf("children %d %.3f %.3f\n", count, plain, controls);
    return 0;
}
