// The design-window, layout-unit and host-number operations of MERVIK11.DLL.
// The outline's layout unit is the inch; pixels follow the window's display.
#include "DesignWindows.h"
#include "ExportGuard.h"
#include "HostNumberLayout.h"
#include "HostOutline.h"

using mervik::DesignWindows;
using mervik::Guarded;

static_assert(sizeof(HOSTNUMBER) == mervik::kHostNumberBytes, "host numbers are 16 bytes");

// A design window handed out may be read: a title left for when the window shows is
// given to it first.
HWND WINAPI HostGetItemWindow(HOUTLINE o, HITEM i) {
    return Guarded<HWND>(nullptr, [&] {
        HWND window = DesignWindows::Instance().ItemWindow(o, i);
        if (window != nullptr)
            DesignWindows::Instance().ShowTitle(i);
        return window;
    });
}

HITEM WINAPI HostGetWindowItem(HWND w) {
    return Guarded<HITEM>(0, [&] {
        HITEM item = DesignWindows::Instance().WindowItem(w);
        DesignWindows::Instance().ShowTitle(item);
        return item;
    });
}

HOUTLINE WINAPI HostGetWindowOutline(HWND w) {
    return Guarded<HOUTLINE>(0, [&] { return DesignWindows::Instance().WindowOutline(w); });
}

HWND WINAPI HostRebuildItemWindow(HOUTLINE o, HITEM i) {
    return Guarded<HWND>(nullptr, [&] { return DesignWindows::Instance().Rebuild(o, i); });
}

// A design window's value is the handle of its item.
DWORD WINAPI HostGetWindowValue(HWND w) {
    return Guarded<DWORD>(0, [&] {
        HITEM item = DesignWindows::Instance().WindowItem(w);
        DesignWindows::Instance().ShowTitle(item);
        return DWORD{item};
    });
}

// Both conversions measure the reference window's display, or the screen when
// there is no reference window (no design window is open).
int WINAPI HostUnitsToPixels(HWND w, HOSTNUMBER n, BOOL vertical) {
    return Guarded<int>(0, [&] {
        return mervik::HostNumberToPixels(n.bytes, DesignWindows::PixelsPerInch(w, vertical != 0));
    });
}

HOSTNUMBER* WINAPI HostPixelsToUnits(HOSTNUMBER* n, HWND w, int pixels, BOOL vertical) {
    return Guarded<HOSTNUMBER*>(n, [&] {
        // A display that cannot be measured converts nothing: n is left as it
        // was, so a number made empty beforehand is refused when it is read.
        if (n != nullptr)
            mervik::PixelsToHostNumber(pixels, DesignWindows::PixelsPerInch(w, vertical != 0),
                                       n->bytes);
        return n;
    });
}

HOSTNUMBER* WINAPI HostNumberFromDouble(double x, HOSTNUMBER* n) {
    return Guarded<HOSTNUMBER*>(n, [&] {
        if (n != nullptr)
            mervik::EncodeHostNumber(x, n->bytes);
        return n;
    });
}

BOOL WINAPI HostNumberToDouble(const HOSTNUMBER* n, double* x) {
    return Guarded<BOOL>(FALSE, [&] {
        double value = 0;
        if (n == nullptr || x == nullptr || !mervik::DecodeHostNumber(n->bytes, value))
            return FALSE;
        *x = value;
        return TRUE;
    });
}
