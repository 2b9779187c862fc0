// A window that holds child windows: the top-level windows, child tables,
// window classes and the nested container such windows may hold.  Its child
// windows lie in a contents section, its functions in a functions section and
// its declarations in a declarations section; which sections those are
// depends on the window's kind.
#pragma once

#include "KWindow.h"

class CKFunction;

class CKContainer : public CKWindow {
    DECLARE_DYNAMIC(CKContainer)
public:
    CKContainer() = default;
    CKContainer(HOUTLINE outline, HITEM item) : CKWindow(outline, item) {}
    CKContainer(const CKContainer& other) = default;
    CKContainer& operator=(const CKContainer& other) = default;
    // The window base's assignments: this class's kind check, kit error 1000 on refusal.
    using CKWindow::operator=;
    ~CKContainer() override = default;

    BOOL IsValidKind(int kind) override;

    // The container operations, in their order.
    virtual BOOL CreateFunction(const char* name, CKFunction& out, const char* description);
    // The child windows, then (recursive) those of the nested containers,
    // level by level.  The count; a level that cannot be listed adds -1.
    virtual int GetContentNames(CStringList& names, BOOL recursive, BOOL namesOnly);
    virtual int GetContents(CObList& list, BOOL recursive);
    virtual int GetFunctions(CObList& list);
    // The entries of the declarations section; the count, or -1 without one.
    virtual int FillDeclarationCombo(CComboBox* box, BOOL reset);
    virtual int FillDeclarationList(CListBox* box, BOOL namesOnly, BOOL reset);
    virtual int GetDeclarationNames(CStringList& names, BOOL namesOnly);
    virtual int GetDeclarations(CObList& list);
    virtual BOOL FindContent(const char* name, CKItem& out);
    // The section that holds the child windows (0: the item's own children),
    // by the kind the host reports now.
    virtual int GetContentsSection();
    virtual BOOL FindFunction(const char* name, CKItem& out);
    virtual BOOL ContainsItem(CKItem& item);
    // Whether a child window here or in a nested container has exactly this name.
    virtual BOOL ContainsName(const char* name);
    virtual BOOL DeleteFunction(const char* name);

    // The section that holds the functions (0: the item's own children), by the stored kind.
    int GetFunctionsSection() const;
    // The nested container, a sub-item of this one; never this item itself.
    BOOL FindNestedContainer(CKContainer& out);
};
