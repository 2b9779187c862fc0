/*
 * Gives a function's sections their operations, each one forwarding to an item-base helper tagged
 * with the section kind it works in. Declarations turn a type name into a kind through the host
 * and fall back to a class instance of that name. The return type is the first non-comment entry
 * of the returns section. Changing it inserts the new entry before deleting the old one. Variable
 * lookups and deletions accept only the local or static sections, with 0 meaning both in turn.
 */
#include "KFunction.h"

#include "KActionBlock.h"

IMPLEMENT_DYNAMIC(CKFunction, CKItem)

namespace {
bool IsVariablesSection(int sectionKind) {
    return sectionKind == kind::LocalVariables || sectionKind == kind::StaticVariables;
}

// The host answers the function itself when it carries a numbered property of
// the returns kind; that is no section, and its children are the function's own.
BOOL FindReturnsSection(CKItem& function, CKItem& out) {
    return function.FindSubItem(kind::Returns, out, FALSE) && out.m_hItem != function.m_hItem;
}
} // namespace

BOOL CKFunction::IsValidKind(int k) { return k == kind::Function || k == kind::Function2; }

BOOL CKFunction::GetActions(CKActionBlock& out) { return FindSubItem(kind::Actions, out, TRUE); }

BOOL CKFunction::CreateDeclaration(const char* name, const char* typeName, int sectionKind,
                                   const char* description) {
    if (typeName == nullptr || *typeName == '\0')
        return 0; // no type to declare, and no class to name: nothing is created
    // The host maps the type name to the kind a child of that section takes, and answers 0 for a
    // type it does not know. For example, a name such as "cCustomer" gives 0 and becomes a class
    // instance.
    int declared = HostGetChildKind(sectionKind, typeName);
    if (declared == 0)
        declared = kind::ClassInstance;
    CKItem created;
    if (!CreateChild(declared, name, created, description, sectionKind))
        return 0;
    // The result is SetClass's, so the declaration can stay in the outline while 0 comes back.
    if (declared == kind::ClassInstance)
        return created.SetClass(typeName);
    return 1;
}

BOOL CKFunction::CreateParameter(const char* name, const char* typeName,
                                 const char* description) {
    return CreateDeclaration(name, typeName, kind::Parameters, description);
}

BOOL CKFunction::CreateParameterOfKind(const char* name, int parameterKind,
                                       const char* description) {
    // The kind is used as given: no type-name lookup and no class assignment take place.
    return CreateChild(parameterKind, name, description, kind::Parameters);
}

BOOL CKFunction::FindParameter(const char* name, CKItem& out) {
    return FindChild(name, out, kind::Parameters);
}

BOOL CKFunction::DeleteParameter(const char* name) { return DeleteChild(name, kind::Parameters); }

BOOL CKFunction::GetReturnItem(CKItem& out) {
    CKItem section;
    if (!FindReturnsSection(*this, section))
        return 0;
    if (!section.GetFirstChild(out))
        return 0;
    // Comment lines ahead of the entry are skipped, so a section that holds only comments has no
    // return item.
    while (out.GetKind() == kind::Comment)
        if (!out.GetNextSibling(out))
            return 0;
    return 1;
}

BOOL CKFunction::GetReturnType(int* returnKind) {
    CKItem entry;
    if (!GetReturnItem(entry))
        return 0;
    // A null pointer only tests whether a return entry exists.
    if (returnKind != nullptr)
        *returnKind = entry.GetKind();
    return 1;
}

// The host names each data type by the text of the kind's own number.
BOOL CKFunction::GetReturnTypeName(CString& out) {
    int returnKind = 0;
    CString name;
    // out is written only when both the kind and its name were found.
    if (!GetReturnType(&returnKind) || !GetHostString(returnKind, name))
        return 0;
    out = name;
    return 1;
}

// The old entry goes only once the new one stands: a kind the host refuses
// leaves the function's return type as it was.
BOOL CKFunction::SetReturnType(int returnKind) {
    CKItem old;
    // Read before the insert, so the entry deleted afterwards is the one that stood before.
    BOOL hadOne = GetReturnItem(old);
    CKItem section;
    if (!FindReturnsSection(*this, section))
        return 0;
    CKItem created;
    BOOL result = InsertChild(section, returnKind, created);
    // With no previous entry, the new one is simply added.
    if (result && hadOne)
        old.Delete();
    return result;
}

BOOL CKFunction::SetReturnTypeName(const char* typeName) {
    // Resolved against the returns section; an unknown name gives 0, with no class-instance
    // fallback as declarations have.
    int returnKind = HostGetChildKind(kind::Returns, typeName);
    return returnKind != 0 ? SetReturnType(returnKind) : 0;
}

BOOL CKFunction::CreateSectionItem(const char* text, int itemKind, int sectionKind,
                                   const char* description) {
    return CreateChild(itemKind, text, description, sectionKind);
}

BOOL CKFunction::CreateVariable(const char* name, const char* typeName, int sectionKind,
                                const char* description) {
    return CreateDeclaration(name, typeName, sectionKind, description);
}

int CKFunction::FillCombo(CComboBox* box, int sectionKind, int kindFilter, BOOL reset) {
    return FillComboBox(box, sectionKind, kindFilter, reset);
}

int CKFunction::FillList(CListBox* box, int sectionKind, int kindFilter, BOOL namesOnly,
                         BOOL reset) {
    return FillListBox(box, sectionKind, kindFilter, namesOnly, reset);
}

int CKFunction::GetItemLines(CStringList& lines, int sectionKind, int kindFilter) {
    return GetChildNames(lines, sectionKind, kindFilter, FALSE);
}

int CKFunction::GetItems(CObList& list, int sectionKind, int kindFilter) {
    return GetChildren(list, sectionKind, kindFilter);
}

BOOL CKFunction::FindVariable(const char* name, CKItem& out, int sectionKind) {
    // For example, LocalVariables searches only there, while 0 tries local and then static,
    // leaving the first match in out. Any other section, such as parameters, returns 0 without
    // searching.
    if (IsVariablesSection(sectionKind))
        return FindChild(name, out, sectionKind);
    if (sectionKind != 0)
        return 0;
    return FindChild(name, out, kind::LocalVariables) ||
           FindChild(name, out, kind::StaticVariables);
}

BOOL CKFunction::DeleteVariable(const char* name, int sectionKind) {
    if (IsVariablesSection(sectionKind))
        return DeleteChild(name, sectionKind);
    if (sectionKind != 0)
        return 0;
    // The || stops after the first successful deletion, so a name in both sections loses only its
    // local entry.
    return DeleteChild(name, kind::LocalVariables) || DeleteChild(name, kind::StaticVariables);
}
