#include "KMessageAction.h"

#include "KActionBlock.h"

IMPLEMENT_DYNAMIC(CKMessageAction, CKItem)

BOOL CKMessageAction::IsValidKind(int k) {
    return k == kind::MessageAction || k == kind::Function2;
}

BOOL CKMessageAction::GetActionBlock(CKActionBlock& block) {
    block = static_cast<const CKItem&>(*this); // the insertion point goes to the first statement
    return 1;
}
