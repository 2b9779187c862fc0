/*
 * Loads the module and fills each entry pointer of KorvalBinding by ordinal through Entry,
 * printing to stderr the first entry that is missing. The && chain stops at the first absent
 * entry, so the pointers after it stay null while the module stays loaded.
 */
#include "KorvalBinding.h"

#include <cstdio>

#include "SystemMessage.h"

namespace {
// Stores the result even when it is null, so the caller's pointer shows what was found.
template <class Pfn> bool ByOrdinal(const KorvalBinding& korval, KorvalOrdinal ordinal,
                                    const char* name, Pfn& entry) {
    entry = korval.Entry<Pfn>(ordinal);
    if (entry == nullptr)
        std::fprintf(stderr, "designer: the module has no entry %s (ordinal %d)\n", name,
                     static_cast<int>(ordinal));
    return entry != nullptr;
}
} // namespace

bool KorvalBinding::Load(const char* path) {
    module = LoadLibraryA(path);
    if (module == nullptr) {
        std::fprintf(stderr, "designer: cannot load %s: %s\n", path,
                     SystemMessage(GetLastError()).c_str());
        return false;
    }
    return ByOrdinal(*this, ORD_NWinPropEditorItem, "NWinPropEditorItem", editorItem) &&
           ByOrdinal(*this, ORD_NWinPropNotifyItem, "NWinPropNotifyItem", notifyItem) &&
           ByOrdinal(*this, ORD_DSEnumItems, "DSEnumItems", enumItems) &&
           ByOrdinal(*this, ORD_DSEnumCommands, "DSEnumCommands", enumCommands) &&
           ByOrdinal(*this, ORD_DSFormatCommander, "DSFormatCommander", formatCommander) &&
           ByOrdinal(*this, ORD_DSFormatVisualizer, "DSFormatVisualizer", formatVisualizer);
}
