/*
 * Implements the visualizer and commander windows. Each constructor reads its wiring properties
 * once into cached strings, and only SetSource refreshes the source afterwards, through the shared
 * StoreSource helper. Each window given empty text names itself from the host's default name plus
 * its wiring.
 */
#include "KWiredWindows.h"

#include "PropertyKeys.h"

namespace {
// Stored as a text with its zero: a name too long for the 16-bit length of a
// named property is refused, never stored cut.
BOOL StoreSource(CKItem& item, CKString& cache, const CKString& name) {
    BOOL stored = item.SetNamedProperty(key::Source, static_cast<const char*>(name), 0);
    // The cache follows only a name the host accepted, so a refused name leaves the cached source
    // as it was.
    if (stored)
        cache = name;
    return stored;
}
} // namespace

CKVisualizerWindow::CKVisualizerWindow(HOUTLINE outline, HITEM item)
    : CKWiredChild(outline, item) {
    GetNamedProperty(key::Item, m_strItem);
    GetNamedProperty(key::Source, m_strSource);
}

BOOL CKVisualizerWindow::SetSource(CKString name) { return StoreSource(*this, m_strSource, name); }

BOOL CKVisualizerWindow::SetText(const char* text, BOOL verbatim) {
    // A null text counts as empty and so also triggers default naming.
    CString name = text != nullptr ? text : "";
    if (name.IsEmpty()) {
        // The host names only items it is told are being edited.
        SetOutlineMode(1);
        Ref().SetDefaultName();
        SetOutlineMode(0);
        // For example, a default name "Win1", item "Total" and source "Orders" give
        // "Win1Total_Orders".
        name = GetName() + m_strItem + "_" + m_strSource;
    }
    if (!CKItem::SetText(name, verbatim))
        return 0;
    // SYMBOLNAME is written only after the item took the text, so a refused name is not recorded.
    return SetNamedProperty(key::SymbolName, static_cast<const char*>(name), 0);
}

BOOL CKVisualizerWindow::ClearWiring() {
    static const char* const records[] = {key::SymbolName, key::WiredItem, key::WiredSource,
                                          key::WiredName};
    for (const char* record : records)
        RemoveNamedProperty(record);
    return 1;
}

CKCommanderWindow::CKCommanderWindow(HOUTLINE outline, HITEM item) : CKWiredChild(outline, item) {
    GetNamedProperty(key::Command, m_strCommand);
    GetNamedProperty(key::Source, m_strSource);
}

BOOL CKCommanderWindow::SetSource(CKString name) { return StoreSource(*this, m_strSource, name); }

BOOL CKCommanderWindow::SetText(const char* text, BOOL verbatim) {
    CString name = text != nullptr ? text : "";
    if (name.IsEmpty()) {
        // No outline mode is switched around this default naming, unlike the visualizer's.
        Ref().SetDefaultName();
        name = GetName() + m_strCommand + "_" + m_strSource;
    }
    return CKItem::SetText(name, verbatim);
}
