// A message action: an entry of a window's message-actions section, named by
// the message it answers, whose children are the statements that run then.
#pragma once

#include "KItem.h"

class CKActionBlock;

class CKMessageAction : public CKItem {
    DECLARE_DYNAMIC(CKMessageAction)
public:
    CKMessageAction() = default;
    CKMessageAction(HOUTLINE outline, HITEM item) : CKItem(outline, item) {}
    ~CKMessageAction() override = default;
    // The item base's assignment: this class's kind check, kit error 1000 on refusal.
    using CKItem::operator=;

    BOOL IsValidKind(int kind) override;

    // Points the block at this message action's statements, the insertion
    // point on the first one.  The block's kind check applies: a message
    // action it refuses (or none attached) raises kit error 1000.  Always 1.
    virtual BOOL GetActionBlock(CKActionBlock& block);
};
