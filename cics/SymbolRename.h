// Carrying a component's new name into everything under its container window
// that still names it: statements and other item texts, SOURCE and JOINTRAN
// properties, the sources of wired windows and the titles of push buttons.
// In each text only the first occurrence is replaced, and it may sit inside a
// longer name (cics1 -> cics2 also turns cics10 into cics20): stored code
// relies on these rules.  Texts of data-source items are left alone.
#pragma once

#include "KNameFilter.h"

class CKItem;

namespace cics {

class CSymbolRenameFilter : public CKNameFilter {
public:
    CSymbolRenameFilter(const char* oldName, const char* newName, BOOL matchCase, BOOL partial);
    ~CSymbolRenameFilter() override = default;

    void Visit(CKItem& item) override;

    // Replaces the first occurrence of the old name in the text; 1 if it did.
    // An empty old name occurs nowhere.
    BOOL ReplaceName(CString& text);

    CKString m_strReplacement;
    int m_nCount;

private:
    // Renames an item's SOURCE (once, also for a wired window) and a
    // commander's title.
    void RenameSource(CKItem& item, CString& value);

    CKString m_strProbe; // COMMAND or ITEM, read only to tell the wired windows

};

// The number of replacements made under the root (the root included).
int RenameSymbol(CKItem& root, const char* oldName, const char* newName, BOOL matchCase,
                 BOOL partial);

} // namespace cics
