// KORVAL11.DLL loaded as the host loads it, with its entries found by ordinal.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostOutline.h"
#include "KItem.h"
#include "KorvalExports.h"
#include "TestPaths.h"

struct KorvalEntries {
    KorvalEntries() : module(LoadLibraryA(KorvalPath().c_str())) {}
    ~KorvalEntries() {
        if (module != nullptr)
            FreeLibrary(module);
    }
    KorvalEntries(const KorvalEntries&) = delete;
    KorvalEntries& operator=(const KorvalEntries&) = delete;

    template <class Pointer> Pointer Entry(int ordinal) const {
        return reinterpret_cast<Pointer>(
            reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))));
    }

    HMODULE module;
    PFN_NWinPropEditorItem editor = Entry<PFN_NWinPropEditorItem>(ORD_NWinPropEditorItem);
    PFN_NWinPropNotifyItem notify = Entry<PFN_NWinPropNotifyItem>(ORD_NWinPropNotifyItem);
    PFN_DSEnumItems enumItems = Entry<PFN_DSEnumItems>(ORD_DSEnumItems);
    PFN_DSEnumCommands enumCommands = Entry<PFN_DSEnumCommands>(ORD_DSEnumCommands);
    PFN_DSFormatCommander formatCommander = Entry<PFN_DSFormatCommander>(ORD_DSFormatCommander);
    PFN_DSFormatVisualizer formatVisualizer =
        Entry<PFN_DSFormatVisualizer>(ORD_DSFormatVisualizer);
};

// The message actions of a window as the outline shows them: "On " and the
// message, then each line under it (kind name, a blank, text) indented by two.
inline std::vector<std::string> MessageActionLines(HOUTLINE outline, HITEM window) {
    std::vector<std::string> lines;
    CKItem section;
    if (!CKItem(outline, window).FindSubItem(kind::MessageActions, section, 0))
        return lines;
    CKItem action;
    for (BOOL more = section.GetFirstChild(action); more; more = action.GetNextSibling(action)) {
        lines.push_back(std::string("On ") + static_cast<const char*>(action.GetText()));
        CKItem line;
        for (BOOL next = action.GetFirstChild(line); next; next = line.GetNextSibling(line))
            lines.push_back(std::string("  ") + static_cast<const char*>(line.GetKindName(TRUE)) +
                            " " + static_cast<const char*>(line.GetText()));
    }
    return lines;
}
