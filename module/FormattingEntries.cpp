// The entries by which the component framework has a CICS component format
// the windows wired to it.  They answer 1 when the window was formatted and 0
// when there is no such item or the kit failed on the way (a window that
// cannot hold the generated code), so the host does not take a half-written
// window for a formatted one.
#include "AfxGuard.h"
#include "KorvalExports.h"
#include "ModuleGlobals.h"
#include "WiringCode.h"

extern "C" int DSFormatCommander(DWORD outline, DWORD item) {
    return AfxEntryGuard(0, [&] { return int(cics::FormatCommander(outline, item)); });
}

extern "C" int DSFormatVisualizer(DWORD outline, DWORD item, DWORD, DWORD) {
    return AfxEntryGuard(0,
                         [&] { return int(cics::FormatVisualizer(outline, item, DataItemTable)); });
}
