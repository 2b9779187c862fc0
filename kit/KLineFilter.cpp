#include "KLineFilter.h"

#include "KItem.h"

void CKLineFilter::Visit(CKItem& item) {
    // The line as the outline shows it: kind name, a blank, the text.
    item.GetText(m_strText);
    m_strLine = item.GetKindName(FALSE);
    m_strLine += ' ';
    m_strLine += m_strText;
    m_bMatched = Matches(m_strLine);
}
