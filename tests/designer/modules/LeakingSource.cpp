// A data-source module that lists one data item and forgets a string of its own: each
// call of its items entry leaves one caller-owned host string behind, as a module with
// a missing HostFreeString does.  The designer's tests load it with `probe`.
#include <windows.h>

#include <cstring>

#include "HostOutline.h"

extern "C" int DSEnumItems(HWND, DWORD array) {
    HOSTSTR forgotten = 0;
    HostSetStringSize(&forgotten, 16); // never freed
    HOSTSTR item = 0;
    if (!HostResizeStringArray(array, 0, 1) || !HostSetStringSize(&item, 5))
        return 0;
    std::memcpy(HostLockString(item, nullptr), "CODE", 5);
    if (!HostSetArrayString(array, item, 0)) {
        HostFreeString(item);
        return 0;
    }
    return 1;
}
