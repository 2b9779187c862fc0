// The entries by which the host asks a CICS component what it offers: its data
// items and its commands.  The work is the CICS components'; the entry guards
// it and hands the enumeration the module's data-item table.
#include "AfxGuard.h"
#include "CommandEnumeration.h"
#include "ItemEnumeration.h"
#include "KorvalExports.h"
#include "ModuleGlobals.h"

extern "C" int DSEnumItems(HWND component, DWORD stringArray) {
    return AfxEntryGuard(0, [&] {
        return cics::EnumerateDataItems(component, stringArray, DataItemTable);
    });
}

extern "C" int DSEnumCommands(HWND component, HWND listBox) {
    return AfxEntryGuard(0, [&] { return cics::EnumerateCommands(component, listBox); });
}
