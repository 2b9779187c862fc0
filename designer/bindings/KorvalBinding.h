// KORVAL11.DLL as the designer binds it: loaded with LoadLibraryA, each entry
// found by its ordinal, as the IDE finds them.
#pragma once

#include <windows.h>

#include "KorvalExports.h"

struct KorvalBinding {
    HMODULE module = nullptr;
    PFN_NWinPropEditorItem editorItem = nullptr;
    PFN_NWinPropNotifyItem notifyItem = nullptr;
    PFN_DSEnumItems enumItems = nullptr;
    PFN_DSEnumCommands enumCommands = nullptr;
    PFN_DSFormatCommander formatCommander = nullptr;
    PFN_DSFormatVisualizer formatVisualizer = nullptr;

    // False, with the reason printed, when the module or one of these entries is missing.
    bool Load(const char* path);

    template <class Pfn> Pfn Entry(KorvalOrdinal ordinal) const {
        return reinterpret_cast<Pfn>(
            reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))));
    }
};
