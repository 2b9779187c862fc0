#include "KReplaceFilter.h"

#include "KItem.h"
#include "KTextSearch.h"

void CKReplaceFilter::Visit(CKItem& item) {
    // An empty pattern matches nothing, as for every name filter: found at
    // position 0 of every text, it would rewrite the whole subtree.
    if (m_strPattern.IsEmpty())
        return;
    if (!m_bPartial) {
        item.GetText(m_strText);
        BOOL equal = m_bMatchCase ? m_strText == m_strPattern
                                  : EqualsIgnoringCase(m_strText, m_strPattern);
        if (equal) {
            ++m_nCount;
            item.WriteText(m_strReplacement);
        }
        return;
    }
    // Without match case the search runs as on an upper-cased copy; upper-casing
    // keeps every byte where it was, so the position found is the position in
    // the item's own text, and the rest of the line is kept as it was.
    // The text is searched where the library holds it and copied only when it changes.
    int length = 0;
    const char* text = item.PeekText(length);
    int pos = FindPattern(text, length, m_strPattern, !m_bMatchCase);
    if (pos < 0)
        return;
    item.GetText(m_strText); // the one copy, into the buffer the walk reuses
    ++m_nCount;
    ReplaceAt(m_strText, pos, m_strPattern.GetLength(), m_strReplacement);
    item.WriteText(m_strText);
}
