// The top-level window families and the child table: containers that only
// fix the kinds they accept and the section that holds their child windows.
// Their assignments apply their own kind check (kit error 1000 on refusal).
#pragma once

#include "KContainer.h"

// Form windows, in their first and newer forms.
class CKForm : public CKContainer {
    DECLARE_DYNAMIC(CKForm)
public:
    CKForm(HOUTLINE outline, HITEM item) : CKContainer(outline, item) {}
    ~CKForm() override = default;
    using CKContainer::operator=;

    BOOL IsValidKind(int kind) override;
    int GetContentsSection() override;
};

// Dialog boxes.
class CKDialog : public CKContainer {
    DECLARE_DYNAMIC(CKDialog)
public:
    CKDialog(HOUTLINE outline, HITEM item) : CKContainer(outline, item) {}
    ~CKDialog() override = default;
    using CKContainer::operator=;

    BOOL IsValidKind(int kind) override;
    int GetContentsSection() override;
};

// Table windows, in each of their forms.
class CKTableWindow : public CKContainer {
    DECLARE_DYNAMIC(CKTableWindow)
public:
    CKTableWindow(HOUTLINE outline, HITEM item) : CKContainer(outline, item) {}
    ~CKTableWindow() override = default;
    using CKContainer::operator=;

    BOOL IsValidKind(int kind) override;
    int GetContentsSection() override;
};

// A table placed in another window; its columns are its child windows.
class CKChildTable : public CKContainer {
    DECLARE_DYNAMIC(CKChildTable)
public:
    CKChildTable(HOUTLINE outline, HITEM item) : CKContainer(outline, item) {}
    ~CKChildTable() override = default;
    using CKContainer::operator=;

    BOOL IsValidKind(int kind) override;
    int GetContentsSection() override;
};

// MDI windows, whose child windows lie in a section of their own.
class CKMDIWindow : public CKContainer {
    DECLARE_DYNAMIC(CKMDIWindow)
public:
    CKMDIWindow(HOUTLINE outline, HITEM item) : CKContainer(outline, item) {}
    ~CKMDIWindow() override = default;
    using CKContainer::operator=;

    BOOL IsValidKind(int kind) override;
    int GetContentsSection() override;
};
