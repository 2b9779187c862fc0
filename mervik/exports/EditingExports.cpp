// The editing operations of MERVIK11.DLL.
#include "DesignWindows.h"
#include "ExportGuard.h"
#include "HostOutline.h"
#include "Library.h"

using mervik::Answer;
using mervik::Guarded;
using mervik::TheLibrary;

// Returns the new item's handle, or 0 when the library throws.
HITEM WINAPI HostInsertItem(HOUTLINE o, HITEM parent, HITEM after, int kind) {
    return Guarded<HITEM>(0, [&] { return TheLibrary().InsertItem(o, parent, after, kind); });
}

BOOL WINAPI HostDeleteItem(HOUTLINE o, HITEM i) {
    // Answer maps the library's bool to 1 or 0 for the host's BOOL.
    return Guarded<BOOL>(FALSE, [&] { return Answer(TheLibrary().DeleteItem(o, i)); });
}

HITEM WINAPI HostCopyItem(HOUTLINE from, HITEM item, HOUTLINE to, HITEM parent, HITEM after,
                          int /*one*/, int /*flag*/) {
    // The last two arguments fill the host's signature and are ignored; the copy goes into to
    // under parent, after after.
    return Guarded<HITEM>(0, [&] { return TheLibrary().CopyItem(from, item, to, parent, after); });
}

BOOL WINAPI HostCheckOutlineA(HOUTLINE o) {
    return Guarded<BOOL>(FALSE, [&] { return Answer(TheLibrary().CheckLinks(o)); });
}

BOOL WINAPI HostCheckOutlineB(HOUTLINE o) {
    return Guarded<BOOL>(FALSE, [&] { return Answer(TheLibrary().CheckKinds(o)); });
}

BOOL WINAPI HostSetOutlineMode(HOUTLINE o, BOOL on) {
    // Any nonzero on turns the mode on.
    return Guarded<BOOL>(FALSE, [&] { return Answer(TheLibrary().SetOutlineMode(o, on != 0)); });
}

BOOL WINAPI HostIsEditOpen(HOUTLINE o) {
    return Guarded<BOOL>(FALSE, [&] { return Answer(TheLibrary().IsEditOpen(o)); });
}

BOOL WINAPI HostOpenEdit(void) {
    return Guarded<BOOL>(FALSE, [&] { return Answer(TheLibrary().OpenEdit()); });
}

HEDITMARK WINAPI HostEditMark(HITEM i) {
    return Guarded<HEDITMARK>(0, [&] { return TheLibrary().EditMark(i); });
}

BOOL WINAPI HostCloseEdit(HEDITMARK mark) {
    return Guarded<BOOL>(FALSE, [&] { return Answer(TheLibrary().CloseEdit(mark)); });
}

BOOL WINAPI HostEndEdit(int /*flag*/) {
    // The flag is ignored and EndEdit is called the same way each time.
    return Guarded<BOOL>(FALSE, [&] { return Answer(TheLibrary().EndEdit()); });
}

BOOL WINAPI HostCloseOutline(HOUTLINE o) {
    return Guarded<BOOL>(FALSE, [&] {
        // The design-window tables drop the outline's windows first and destroy the top-level
        // ones. This happens even when the library's close then fails, so no window stays mapped
        // to the outline.
        mervik::DesignWindows::Instance().CloseOutline(o);
        return Answer(TheLibrary().CloseOutline(o));
    });
}

HOUTLINE WINAPI HostGetCurrentOutline(void) {
    // 0 when the library throws.
    return Guarded<HOUTLINE>(0, [&] { return TheLibrary().CurrentOutline(); });
}
