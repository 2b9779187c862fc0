// Child windows: the windows placed in a container's contents.  Data fields,
// check boxes and background text only narrow the kind they accept.
#pragma once

#include "KWindow.h"

class CKChildWindow : public CKWindow {
    DECLARE_DYNAMIC(CKChildWindow)
public:
    CKChildWindow(HOUTLINE outline, HITEM item) : CKWindow(outline, item) {}
    ~CKChildWindow() override = default;
    // The window base's assignments: this class's kind check, kit error 1000 on refusal.
    using CKWindow::operator=;

    BOOL IsValidKind(int kind) override;

    // Whether the top-level window that holds this child window (through its
    // nested containers) holds a child window of the item's name; 0 when no
    // window holds this one.  Kit error 1000 when a window on the way up is
    // of a kind a container object refuses.
    virtual BOOL TopWindowContains(CKItem& item);
};

// Data fields.
class CKDataField : public CKChildWindow {
    DECLARE_DYNAMIC(CKDataField)
public:
    CKDataField(HOUTLINE outline, HITEM item) : CKChildWindow(outline, item) {}
    ~CKDataField() override = default;
    using CKChildWindow::operator=;

    BOOL IsValidKind(int kind) override;
};

// Check boxes.
class CKCheckBox : public CKChildWindow {
    DECLARE_DYNAMIC(CKCheckBox)
public:
    CKCheckBox(HOUTLINE outline, HITEM item) : CKChildWindow(outline, item) {}
    ~CKCheckBox() override = default;
    using CKChildWindow::operator=;

    BOOL IsValidKind(int kind) override;
};

// Background text.
class CKBackgroundText : public CKChildWindow {
    DECLARE_DYNAMIC(CKBackgroundText)
public:
    CKBackgroundText(HOUTLINE outline, HITEM item) : CKChildWindow(outline, item) {}
    ~CKBackgroundText() override = default;
    using CKChildWindow::operator=;

    BOOL IsValidKind(int kind) override;
};
