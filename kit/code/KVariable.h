// A variable declaration (or a parameter): its kind is its data type, or an
// instance of a user-defined class.  Any item may be looked at as one.
#pragma once

#include "KItem.h"

class CKVariable : public CKItem {
    DECLARE_DYNAMIC(CKVariable)
public:
    CKVariable(HOUTLINE outline, HITEM item) : CKItem(outline, item) {}
    ~CKVariable() override = default;
    // The item base's assignment: this class's kind check, kit error 1000 on refusal.
    using CKItem::operator=;
};
