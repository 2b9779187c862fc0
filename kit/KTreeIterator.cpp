#include "KTreeIterator.h"

// The walk's own three items are plain items, whose kind check accepts every
// kind: moving one to another item is what attaching it does, done on its
// fields without the chain of virtual calls an attach makes at every step.
namespace {
void Copy(CKItem& item, const CKItem& from) {
    item.m_bValid = from.m_bValid;
    item.m_hOutline = from.m_hOutline;
    item.m_hItem = from.m_hItem;
    item.m_nKind = from.m_nKind;
}

// The next sibling of the item, or 0 (also for an item of no outline).
HITEM NextSibling(const CKItem& item) {
    HITEM next = HostGetNextSibling(item.m_hOutline, item.m_hItem);
    return item.m_hOutline != 0 ? next : 0;
}
} // namespace

void CKTreeIterator::Place(CKItem& item, BOOL& unread, HOUTLINE outline, HITEM handle) {
    item.m_bValid = TRUE;
    item.m_hOutline = outline;
    item.m_hItem = handle;
    unread = m_bKindsUnread;
    item.m_nKind = unread ? 0 : HostGetItemKind(outline, handle);
}

void CKTreeIterator::ReadKind(CKItem& item, BOOL& unread) {
    if (unread && item.m_hItem != 0)
        item.m_nKind = HostGetItemKind(item.m_hOutline, item.m_hItem);
    unread = FALSE;
}

BOOL CKTreeIterator::Run() {
    BOOL matched = CKItemIterator::Run();
    ReadKind(m_current, m_bCurrentKindUnread);
    ReadKind(m_parent, m_bParentKindUnread);
    return matched;
}

void CKTreeIterator::Next() {
    HOUTLINE outline = m_current.m_hOutline;
    HITEM child = HostGetFirstChild(outline, m_current.m_hItem);
    if (outline != 0 && child != 0) {
        Copy(m_parent, m_current);
        m_bParentKindUnread = m_bCurrentKindUnread;
        Place(m_current, m_bCurrentKindUnread, outline, child);
        return;
    }
    if (IsStart(m_current)) {
        m_bDone = TRUE;
        return;
    }
    if (HITEM sibling = NextSibling(m_current)) {
        Place(m_current, m_bCurrentKindUnread, outline, sibling);
        return;
    }
    Climb();
}

void CKTreeIterator::Climb() {
    for (;;) {
        // A parent that no longer exists (the tree changed under the walk)
        // ends it as well: there is nothing left to climb to.
        if (IsStart(m_parent) || m_parent.m_hItem == 0) {
            m_bDone = TRUE;
            return;
        }
        Copy(m_current, m_parent);
        m_bCurrentKindUnread = m_bParentKindUnread;
        HOUTLINE outline = m_parent.m_hOutline;
        HITEM grandparent = HostGetParent(outline, m_parent.m_hItem);
        if (outline != 0 && grandparent != 0) {
            Place(m_parent, m_bParentKindUnread, outline, grandparent);
        } else {
            // As a refused attach leaves it: invalid, no item, kind 0.
            m_parent.m_bValid = FALSE;
            m_parent.m_hItem = 0;
            m_parent.m_nKind = 0;
            m_bParentKindUnread = FALSE;
        }
        if (HITEM sibling = NextSibling(m_current)) {
            Place(m_current, m_bCurrentKindUnread, m_current.m_hOutline, sibling);
            return;
        }
    }
}

void CKTreeIterator::SetStart(CKItem& start) {
    m_start = start;
    m_parent = start;
    m_current = start;
    m_bCurrentKindUnread = m_bParentKindUnread = FALSE;
    m_bDone = FALSE;
}
