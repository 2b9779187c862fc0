// A class definition: an entry of the application's class-definitions
// section.  It has the window operations, a list of base-class names, its
// functions, and operations on any section of its own.  It carries the window
// base's run-time class record.
#pragma once

#include <vector>

#include "KWindow.h"

class CKFunction;

class CKClassDefinition : public CKWindow {
public:
    CKClassDefinition() = default;
    CKClassDefinition(HOUTLINE outline, HITEM item) : CKWindow(outline, item) {}
    // The window base's assignments: this class's kind check, kit error 1000 on refusal.
    using CKWindow::operator=;
    ~CKClassDefinition() override = default;

    // Whether the class derives from the named class, directly or through
    // other classes of the application; a class is not its own ancestor.
    BOOL IsKindOfClass(const char* className) override;
    BOOL IsValidKind(int kind) override;

    // The class operations, in their order.
    virtual BOOL AddBaseClass(CKItem& classDefinition, BOOL update);
    // With update, the host's update of the definition answers.
    virtual BOOL AddBaseClassName(const char* className, BOOL update);
    virtual BOOL CreateSectionItem(const char* text, int kind, int sectionKind,
                                   const char* description);
    // A variable of the type the name gives; an unknown type name makes an
    // instance of the class of that name.  A description is also a comment line.
    virtual BOOL CreateVariable(const char* name, const char* typeName, int sectionKind,
                                const char* description);
    virtual BOOL CreateFunction(const char* name, CKFunction& out, const char* description);
    // The listings: the count, or -1 for an invalid class or a missing section.
    virtual int FillBaseClassCombo(CComboBox* box, int kindFilter);
    virtual int FillBaseClassList(CListBox* box, BOOL namesOnly);
    virtual int GetBaseClassNames(CStringList& names);
    virtual int GetBaseClasses(CObList& list);
    virtual int FillCombo(CComboBox* box, int sectionKind, int kindFilter, BOOL reset);
    virtual int FillList(CListBox* box, int sectionKind, int kindFilter, BOOL namesOnly,
                         BOOL reset);
    virtual int GetItemLines(CStringList& lines, int sectionKind, int kindFilter);
    virtual int GetItems(CObList& list, int sectionKind, int kindFilter);
    virtual int FillFunctionCombo(CComboBox* box, BOOL reset);
    virtual int FillFunctionList(CListBox* box, BOOL reset);
    virtual int GetFunctionNames(CStringList& lines);
    virtual int GetFunctions(CObList& list);
    // The description property alone; empty without one.
    virtual CString GetDescriptionText();
    virtual BOOL FindFunction(const char* name, CKItem& out);
    virtual BOOL FindSectionItem(const char* name, CKItem& out, int sectionKind);
    virtual BOOL UpdateDefinition();
    // Whether the host now reports one of the grouped class kinds.
    virtual BOOL IsGroupClass();
    virtual BOOL DeleteBaseClass(const char* className);
    virtual BOOL DeleteFunction(const char* name);
    virtual BOOL DeleteItem(const char* name, int sectionKind);

private:
    // The classes already searched stop a cycle of base lists.
    BOOL DerivesFrom(const char* className, std::vector<HITEM>& searched);
};
