/*
 * Visits items from First on with the filter; the first match sets m_bDone and answers 1.
 */
#include "KItemIterator.h"

BOOL CKItemIterator::Run() {
    First();
    if (IsDone() || m_pFilter == nullptr)
        return 0;
    for (;;) {
        CurrentItem().Accept(*m_pFilter);
        if (m_pFilter->IsMatched()) {
            m_bDone = TRUE;
            return 1;
        }
        Next();
        if (IsDone())
            return 0;
    }
}
