// A library include of the application.
#pragma once

#include "KItem.h"

class CKLibrary : public CKItem {
    DECLARE_DYNAMIC(CKLibrary)
public:
    CKLibrary() = default;
    CKLibrary(HOUTLINE outline, HITEM item) : CKItem(outline, item) {}
    ~CKLibrary() override = default;
    // The item base's assignment: this class's kind check, kit error 1000 on refusal.
    using CKItem::operator=;

    BOOL IsValidKind(int kind) override;

    // Has the host read the included library again; 0 when it could not.
    BOOL Refresh();
};
