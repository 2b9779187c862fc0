// A constant declaration: an entry of a constants section, of one of the
// data types a constant may have.
#pragma once

#include "KItem.h"

class CKConstant : public CKItem {
    DECLARE_DYNAMIC(CKConstant)
public:
    CKConstant(HOUTLINE outline, HITEM item) : CKItem(outline, item) {}
    ~CKConstant() override = default;
    // The item base's assignment: this class's kind check, kit error 1000 on refusal.
    using CKItem::operator=;

    BOOL IsValidKind(int kind) override;
};
