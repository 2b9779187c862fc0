// A function: its statements (an action block), parameters, return type and
// variables, each in a section of its own.
#pragma once

#include "KItem.h"

class CKActionBlock;

class CKFunction : public CKItem {
    DECLARE_DYNAMIC(CKFunction)
public:
    CKFunction(HOUTLINE outline, HITEM item) : CKItem(outline, item) {}
    ~CKFunction() override = default;
    // The item base's assignment: this class's kind check, kit error 1000 on refusal.
    using CKItem::operator=;

    BOOL IsValidKind(int kind) override;

    // The function operations, in their order.
    // Attaches the block to the actions section; its insertion point is the first statement.
    virtual BOOL GetActions(CKActionBlock& out);
    // A parameter of the type the name gives; an unknown type name makes an
    // instance of the class of that name.
    virtual BOOL CreateParameter(const char* name, const char* typeName, const char* description);
    virtual BOOL CreateParameterOfKind(const char* name, int kind, const char* description);
    virtual BOOL FindParameter(const char* name, CKItem& out);
    virtual BOOL DeleteParameter(const char* name);
    // The first entry of the returns section that is not a comment line.
    virtual BOOL GetReturnItem(CKItem& out);
    // The return entry's kind (its data type); 0 and *kind untouched without one.
    virtual BOOL GetReturnType(int* kind);
    // The name of the return type ("Number"); 0 and out untouched without one.
    virtual BOOL GetReturnTypeName(CString& out);
    // Replaces the return entry by one of that kind.
    virtual BOOL SetReturnType(int kind);
    virtual BOOL SetReturnTypeName(const char* typeName);
    virtual BOOL CreateSectionItem(const char* text, int kind, int sectionKind,
                                   const char* description);
    // A variable of the type the name gives, in the section given (local or static).
    virtual BOOL CreateVariable(const char* name, const char* typeName, int sectionKind,
                                const char* description);
    // The entries of a section (kind filter 0: all but comment lines); the
    // count, or -1 for an invalid function or a missing section.
    virtual int FillCombo(CComboBox* box, int sectionKind, int kindFilter, BOOL reset);
    virtual int FillList(CListBox* box, int sectionKind, int kindFilter, BOOL namesOnly,
                         BOOL reset);
    virtual int GetItemLines(CStringList& lines, int sectionKind, int kindFilter);
    virtual int GetItems(CObList& list, int sectionKind, int kindFilter);
    // Section 0 looks in the local variables, then in the static ones; a
    // section that holds no variables finds nothing.
    virtual BOOL FindVariable(const char* name, CKItem& out, int sectionKind);
    virtual BOOL DeleteVariable(const char* name, int sectionKind);

private:
    BOOL CreateDeclaration(const char* name, const char* typeName, int sectionKind,
                           const char* description);
};
