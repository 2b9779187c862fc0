// The application item (the first child of an outline's root) and its
// sections: class definitions, constants (two sections), functions, library
// includes, global variables and the top-level windows, its own children.
// Made from any outline handle; it never closes the outline.
#pragma once

#include "KItem.h"

class CKFunction;
class CKLibrary;

class CKApplication : public CKItem {
    DECLARE_DYNAMIC(CKApplication)
public:
    // Attached to the outline's application item, or invalid when it has none.
    explicit CKApplication(HOUTLINE outline);
    // The item base's assignment: this class's kind check, kit error 1000 on refusal.
    using CKItem::operator=;
    ~CKApplication() override = default;

    // Replaced operations of the item base.
    BOOL IsValid() const override;
    BOOL IsValidKind(int kind) override;
    BOOL SetDescription(const char* text) override;
    // 0 for handle 0 with the object unchanged; otherwise the object holds the handle.
    BOOL SetOutline(HOUTLINE outline) override;

    // The application operations, in their order.  A type name is what the
    // host maps to an item kind; a form by type name changes nothing when the
    // host knows none.  A create whose out object (or the temporary one)
    // refuses the kind asked for changes nothing either.
    virtual BOOL CreateClass(const char* name, int kind, const char* description);
    virtual BOOL CreateClass(const char* name, int kind, CKItem& out, const char* description);
    virtual BOOL CreateClass(const char* name, const char* typeName, const char* description);
    virtual BOOL CreateClass(const char* name, const char* typeName, CKItem& out,
                             const char* description);
    virtual BOOL FindClass(const char* name, CKItem& out);
    virtual BOOL DeleteClass(const char* name);
    // A new entry of the constants section whose text is "name = value", verbatim.
    virtual BOOL CreateConstant(const char* name, int kind, const char* value, int sectionKind,
                                const char* description);
    virtual BOOL CreateConstant(const char* name, int kind, const char* value,
                                const char* description);
    virtual BOOL CreateConstant(const char* name, const char* typeName, const char* value,
                                const char* description);
    // The same into the system constants section.
    virtual BOOL CreateSystemConstant(const char* name, int kind, const char* value,
                                      const char* description);
    virtual BOOL CreateSystemConstant(const char* name, const char* typeName, const char* value,
                                      const char* description);
    // Section 0 looks in the constants, then in the system constants; a
    // section that holds no constants finds nothing.
    virtual BOOL FindConstant(CString& name, CKItem& out, int sectionKind);
    virtual BOOL FindConstant(const char* name, CKItem& out, int sectionKind);
    virtual BOOL DeleteConstant(CString& name, int sectionKind);
    virtual BOOL DeleteConstant(const char* name, int sectionKind);
    virtual BOOL CreateFunction(const char* name, CKFunction& out, const char* description);
    // The listings: the count, or -1 for an invalid object or a missing section.
    virtual int FillFunctionCombo(CComboBox* box, int kindFilter);
    virtual int FillFunctionList(CListBox* box, BOOL namesOnly);
    // One line per function: short kind name, a tab, its name.
    virtual int GetFunctionNames(CStringList& lines);
    virtual int GetFunctions(CObList& list);
    virtual BOOL FindFunction(const char* name, CKItem& out);
    virtual BOOL DeleteFunction(const char* name);
    // An include of the file named by the module's string resource; 0 without one.
    virtual BOOL CreateLibrary(UINT stringId, int kind, const char* description, int unused);
    virtual BOOL CreateLibrary(const char* fileName, int kind, const char* description,
                               int unused);
    // An include of the file, or the one that already includes it (out then describes it).
    virtual BOOL CreateLibrary(const char* fileName, CKLibrary& out, int kind,
                               const char* description, int unused);
    virtual int FillLibraryCombo(CComboBox* box, BOOL reset);
    virtual int FillLibraryList(CListBox* box, BOOL namesOnly);
    virtual int GetLibraryNames(CStringList& names);
    virtual int GetLibraries(CObList& list);
    virtual BOOL FindLibrary(const char* fileName, CKItem& out);
    // Has the host read every include again, in order; 0 at the first it
    // could not, and for an object whose item is no application.
    virtual BOOL RefreshLibraries();
    virtual BOOL DeleteLibrary(const char* fileName);
    // A top-level window, made an instance of the class when one is named.
    virtual BOOL CreateTopLevelWindow(const char* name, int kind, const char* className,
                                      const char* description);
    virtual BOOL CreateTopLevelWindow(const char* name, int kind, CKItem& out,
                                      const char* className, const char* description);
    virtual BOOL CreateTopLevelWindow(const char* name, const char* typeName,
                                      const char* className, const char* description);
    virtual BOOL CreateTopLevelWindow(const char* name, const char* typeName, CKItem& out,
                                      const char* className, const char* description);
    virtual BOOL FindTopLevelWindow(const char* name, CKItem& out);
    virtual BOOL DeleteTopLevelWindow(const char* name);
    virtual BOOL CreateVariable(const char* name, int kind, const char* description);
    // A variable of the type the name gives, or an instance of the class it names.
    virtual BOOL CreateVariable(const char* name, const char* typeName, const char* description);
    virtual BOOL FindVariable(const char* name, CKItem& out);
    virtual BOOL DeleteVariable(const char* name);
    virtual BOOL CreateTopLevelWindow(const char* typeName, const char* name);
    // The names of the form windows that follow the settings section; -1 without it.
    virtual int GetFormNames(CStringList& names);
    // Through the object the pointer designates; 0 for a null pointer.
    virtual BOOL FindTopLevelWindow(const char* name, CKItem*& out);

    CKString m_strFileName;
    BOOL m_bOwnsOutline;

private:
    BOOL CreateEntry(int kind, const char* name, CKItem& out, const char* description,
                     int sectionKind);
};
