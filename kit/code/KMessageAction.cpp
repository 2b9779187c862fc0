#include "KMessageAction.h"

#include "KActionBlock.h"

IMPLEMENT_DYNAMIC(CKMessageAction, CKItem)

BOOL CKMessageAction::IsValidKind(int k) {
    return k == kind::MessageAction || k == kind::Function2;
}

BOOL CKMessageAction::GetActionBlock(CKActionBlock& block) {
    block.CKItem::operator=(*this);
    block.m_hParent = m_hItem;
    block.m_hInsertAfter = HostGetFirstChild(m_hOutline, m_hItem);
    return 1;
}
