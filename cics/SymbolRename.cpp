#include "SymbolRename.h"

#include "KTextSearch.h"
#include "KTreeIterator.h"
#include "PropertyKeys.h"
#include "ServiceProperties.h"

namespace cics {

CSymbolRenameFilter::CSymbolRenameFilter(const char* oldName, const char* newName,
                                         BOOL matchCase, BOOL partial)
    : CKNameFilter(oldName, matchCase, partial), m_strReplacement(newName), m_nCount(0) {}

BOOL CSymbolRenameFilter::ReplaceName(CString& text) {
    if (m_strPattern.IsEmpty())
        return 0;
    int pos = -1;
    if (!m_bPartial) {
        BOOL equal = m_bMatchCase ? text == m_strPattern : EqualsIgnoringCase(text, m_strPattern);
        pos = equal ? 0 : -1;
    } else {
        // The name filter keeps a case-blind pattern upper-cased; upper-casing
        // keeps every byte in its place, so the position holds in the text.
        pos = FindPattern(text, m_strPattern, !m_bMatchCase);
    }
    if (pos < 0)
        return 0;
    ++m_nCount;
    ReplaceAt(text, pos, m_strPattern.GetLength(), m_strReplacement);
    return 1;
}

void CSymbolRenameFilter::Visit(CKItem& item) {
    // One string, reused over the whole walk, holds each text and value read.
    CString& value = m_strText;
    if (!item.GetNamedProperty(cics::DATASOURCE, value)) {
        item.GetText(value);
        if (ReplaceName(value))
            item.WriteText(value);
    }
    if (item.GetNamedProperty(cics::JOINTRAN, value) && ReplaceName(value)) {
        item.SetNamedProperty(cics::JOINTRAN, static_cast<const char*>(value), 0);
        item.MarkModified(0, 0);
    }
    if (item.GetNamedProperty(key::Source, value))
        RenameSource(item, value);
}

void CSymbolRenameFilter::RenameSource(CKItem& item, CString& value) {
    // A commander (COMMAND) or visualizer (ITEM) is a wired window, whose
    // source is its SOURCE as just read: it is renamed once, never first as a
    // property and then again as the window's copy of it (a new name that
    // contains the old one would grow twice: cics1 -> cics12 -> cics122).
    BOOL commander = item.GetNamedProperty(key::Command, m_strProbe);
    BOOL wired = commander || item.GetNamedProperty(key::Item, m_strProbe);
    if (ReplaceName(value)) {
        // A wired window counts as changed only when its new source is stored.
        BOOL stored = item.SetNamedProperty(key::Source, static_cast<const char*>(value), 0);
        if (stored || !wired)
            item.MarkModified(0, 0);
    }
    // A push button's title names its source ("Invoke" and the name).  One
    // without a title keeps none: the name is looked for in the title only.
    if (commander && item.GetProperty(kind::Title, value) && ReplaceName(value))
        item.SetProperty(kind::Title, value, TRUE);
}

int RenameSymbol(CKItem& root, const char* oldName, const char* newName, BOOL matchCase,
                 BOOL partial) {
    CSymbolRenameFilter filter(oldName, newName, matchCase, partial);
    CKTreeIterator walk(&filter, root);
    walk.PassKindsUnread(); // the filter edits items by their handles alone
    walk.Run();
    return filter.m_nCount;
}

} // namespace cics
