#include "GestureTiming.h"

namespace {

// The hook has no context of its own: the last input the process took, for its one surface.
MSG lastInput = {};
LARGE_INTEGER lastInputAt = {};

bool IsPressOrRelease(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
        return true;
    default:
        return false;
    }
}

// A message looked at and left in the queue comes again when it is taken.
bool SameMessage(const MSG& a, const MSG& b) {
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam &&
           a.lParam == b.lParam && a.time == b.time;
}

} // namespace

GestureTiming::~GestureTiming() {
    if (hook_ != nullptr)
        UnhookWindowsHookEx(hook_);
}

void GestureTiming::Start(HWND window, const CommandTiming& timing) {
    timing_ = timing;
    window_ = window;
    lastDone_ = CommandTiming::Now();
    if (!timing_.Enabled() || hook_ != nullptr)
        return;
    // Every message the thread takes from its queue passes here, in the menus' and the
    // dialogs' own loops too: a menu's pick is the input of the command it runs.
    hook_ = SetWindowsHookExA(WH_GETMESSAGE, WatchInput, nullptr, GetCurrentThreadId());
}

LRESULT CALLBACK GestureTiming::WatchInput(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const MSG& message = *reinterpret_cast<const MSG*>(lParam);
        if (IsPressOrRelease(message.message) && !SameMessage(message, lastInput)) {
            lastInput = message;
            lastInputAt = CommandTiming::Now();
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void GestureTiming::Done(const std::string& what) {
    if (!timing_.Enabled())
        return;
    // What the person sees: the panes the step invalidated are painted before the clock
    // stops, not when the message loop next finds nothing else to do.
    if (IsWindow(window_))
        RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    LARGE_INTEGER end = CommandTiming::Now();
    LARGE_INTEGER start = lastInputAt.QuadPart > lastDone_.QuadPart ? lastInputAt : lastDone_;
    timing_.Report(start, end, what);
    lastDone_ = end;
}
