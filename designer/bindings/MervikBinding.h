// MERVIK11.DLL as the designer binds it: loaded with LoadLibraryA, the outline
// operations found by ordinal and the library's own API by name.
#pragma once

#include <windows.h>

#include "HostOrdinalEnum.h"
#include "HostOutline.h"
#include "MervikApi.h"

struct MervikBinding {
    HMODULE module = nullptr;
    decltype(&MervikLoadOutlineFile) loadFile = nullptr;
    decltype(&MervikLoadOutlineText) loadText = nullptr;
    decltype(&MervikSaveOutlineFile) saveFile = nullptr;
    decltype(&MervikSaveOutlineText) saveText = nullptr;
    decltype(&MervikPrintOutline) print = nullptr;
    decltype(&MervikItemPropertyText) propertyText = nullptr;
    decltype(&MervikFindItemByName) findByName = nullptr;
    decltype(&MervikOpenDesignWindows) openWindows = nullptr;
    decltype(&MervikLiveStringCount) liveStrings = nullptr;
    decltype(&MervikSetExecuteStarts) setExecuteStarts = nullptr;
    decltype(&MervikMarkChanges) markChanges = nullptr;
    decltype(&MervikKeepChanges) keepChanges = nullptr;
    decltype(&MervikRevertChanges) revertChanges = nullptr;
    decltype(&MervikTextChanged) textChanged = nullptr;
    decltype(&MervikRefreshDesignWindows) refreshWindows = nullptr;
    decltype(&MervikTextBeforeChanges) textBefore = nullptr;

    // False, with the reason printed, when the DLL or one of its entries is
    // missing.  Once loaded, the library starts the commands a module asks it
    // to run (a test run of the designed application), as the IDE does,
    // instead of only recording them.
    bool Load(const char* path);

    template <class Fn> Fn* Operation(int ordinal) const {
        return reinterpret_cast<Fn*>(
            reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))));
    }
};

#define HOST_OPERATION_OF(binding, name) (binding).Operation<decltype(name)>(ORD_##name)
