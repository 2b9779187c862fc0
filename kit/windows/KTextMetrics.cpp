#include "KTextMetrics.h"

namespace {
template <class Measure> int WithMetrics(HWND window, Measure measure) {
    if (window == nullptr || !IsWindow(window))
        return 0;
    HDC dc = GetDC(window);
    if (dc == nullptr)
        return 0;
    // A control given a font by WM_SETFONT draws with it, while its device
    // context still holds the default one: measure what the user sees.
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font != nullptr ? SelectObject(dc, font) : nullptr;
    TEXTMETRICA metrics = {};
    int result = GetTextMetricsA(dc, &metrics) ? measure(dc, metrics) : 0;
    if (previous != nullptr)
        SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return result;
}
} // namespace

int AverageCharWidth(HWND window) {
    return WithMetrics(window, [](HDC dc, const TEXTMETRICA& metrics) {
        // The pitch bit set means a variable-pitch font.
        if ((metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0)
            return int(metrics.tmAveCharWidth);
        static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        SIZE size = {};
        GetTextExtentPoint32A(dc, kLetters, 52, &size);
        return int(size.cx / 52);
    });
}

int LineHeight(HWND window) {
    return WithMetrics(window, [](HDC, const TEXTMETRICA& metrics) {
        return int(metrics.tmHeight + metrics.tmExternalLeading);
    });
}
