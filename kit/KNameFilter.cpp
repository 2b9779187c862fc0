/*
 * Stores a name filter's pattern and matches it. The constructor and SetPattern both go through
 * StorePattern. Visit searches the library's text in place for partial patterns and compares a
 * copied text through Matches otherwise.
 */
#include "KNameFilter.h"

#include "KItem.h"
#include "KTextSearch.h"

CKNameFilter::CKNameFilter(const char* pattern, BOOL matchCase, BOOL partial)
    : m_bMatchCase(matchCase), m_bPartial(partial) {
    StorePattern(pattern);
}

void CKNameFilter::SetPattern(CString& pattern) { StorePattern(pattern); }

void CKNameFilter::StorePattern(const char* pattern) {
    m_strPattern = pattern;
    if (!m_bMatchCase && m_bPartial)
        m_strPattern.MakeUpper();
}

BOOL CKNameFilter::Matches(const CString& text) const {
    // Exact matching compares whole texts, with or without case. A partial one searches for the
    // pattern at any position.
    if (!m_bPartial)
        return m_bMatchCase ? text == m_strPattern : EqualsIgnoringCase(text, m_strPattern);
    return FindPattern(text, m_strPattern, !m_bMatchCase) >= 0;
}

void CKNameFilter::Visit(CKItem& item) {
    if (m_strPattern.IsEmpty())
        return;
    if (m_bPartial) { // searched where the library holds the text: no copy per step
        int length = 0;
        const char* text = item.PeekText(length);
        m_bMatched = FindPattern(text, length, m_strPattern, !m_bMatchCase) >= 0;
        return;
    }
    item.GetText(m_strText);
    m_bMatched = Matches(m_strText);
}
