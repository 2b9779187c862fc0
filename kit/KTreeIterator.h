// Walks the subtree of a start item depth first: the start item, then each
// child followed by its own subtree, in outline order.  The walk never leaves
// the subtree.
#pragma once

#include "KItemIterator.h"

class CKTreeIterator : public CKItemIterator {
public:
    CKTreeIterator(CKItemFilter* filter, CKItem& start)
        : CKItemIterator(filter), m_start(start), m_parent(start), m_current(start) {}

    void First() override {
        m_current = m_start;
        m_bCurrentKindUnread = FALSE;
    }
    void Next() override;
    // The walk, after which the current item (the one found) and the parent
    // carry their kinds also when the walk passed its items without them.
    BOOL Run() override;
    // A plain item, whatever its kind: filters see items, never subclass objects.
    CKItem CurrentItem() override { return m_current; }
    virtual void Climb();
    virtual void SetStart(CKItem& start);

    // For a filter that never looks at an item's kind: the walk then does not
    // ask the host for the kind of every item it passes (they read 0 until Run ends).
    void PassKindsUnread() { m_bKindsUnread = TRUE; }

    CKItem m_start;
    CKItem m_parent;
    CKItem m_current;

private:
    void Place(CKItem& item, BOOL& unread, HOUTLINE outline, HITEM handle);
    void ReadKind(CKItem& item, BOOL& unread);

    BOOL m_bKindsUnread = FALSE;
    BOOL m_bCurrentKindUnread = FALSE;
    BOOL m_bParentKindUnread = FALSE;

    BOOL IsStart(const CKItem& item) const {
        return item.m_hOutline == m_start.m_hOutline && item.m_hItem == m_start.m_hItem;
    }
};
