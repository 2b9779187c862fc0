/*
 * Implements class definitions on the item base's section helpers, each call tagged with a section
 * kind: base classes, functions, or a section the caller names. Ancestry is a depth-first walk
 * over base-class names. It first compares the direct names, then asks the application for each
 * base's definition and recurses. One list of visited definitions is shared by the whole walk.
 * Adding a base can push the change to the host through an update.
 */
#include "KClassDefinition.h"

#include "CStringList.h"
#include "KApplication.h"
#include "KFunction.h"

BOOL CKClassDefinition::IsValidKind(int k) { return kind::IsClassDefinition(k); }

BOOL CKClassDefinition::IsKindOfClass(const char* className) {
    std::vector<HITEM> searched;
    // A null name is refused before the walk, and an empty visited list starts it from this class.
    return className != nullptr && DerivesFrom(className, searched);
}

BOOL CKClassDefinition::DerivesFrom(const char* className, std::vector<HITEM>& searched) {
    // A definition seen before ends that branch with 0, so base lists that loop (A lists B, B
    // lists A) still end.
    for (HITEM seen : searched)
        if (seen == m_hItem)
            return 0;
    searched.push_back(m_hItem);

    CStringList bases(10);
    // A class with no base names, or with a missing section (-1), derives from nothing.
    if (GetBaseClassNames(bases) <= 0)
        return 0;
    // All direct bases are compared before any is searched, using CString's exact, case-sensitive
    // equality, so a directly listed name answers without lookups.
    for (POSITION pos = bases.GetHeadPosition(); pos != nullptr;)
        if (bases.GetNext(pos) == className)
            return 1;
    CKApplication application(m_hOutline);
    for (POSITION pos = bases.GetHeadPosition(); pos != nullptr;) {
        CKClassDefinition base;
        // A base the application has no definition for ends the whole search with 0, and the bases
        // after it are not tried.
        if (!application.FindClass(bases.GetNext(pos), base))
            return 0;
        // The same visited list goes down every branch, so a class reached by two paths is
        // searched once. For example, C lists A and B, and both list X: X is walked under A, and
        // under B it returns 0 at once.
        if (base.DerivesFrom(className, searched))
            return 1;
    }
    return 0;
}

BOOL CKClassDefinition::AddBaseClass(CKItem& classDefinition, BOOL update) {
    // Only the definition's name is recorded; the item itself is not linked.
    return AddBaseClassName(classDefinition.GetName(), update);
}

BOOL CKClassDefinition::AddBaseClassName(const char* className, BOOL update) {
    if (className == nullptr || *className == '\0')
        return 0; // a base list entry without a name names no class
    // The name is added as a base-class-name entry with no description and no check that such a
    // class exists.
    if (!CreateChild(kind::BaseClassName, className, nullptr, kind::BaseClasses))
        return 0;
    // If the update fails, the new entry remains in the list and 0 is returned.
    return update ? UpdateDefinition() : 1;
}

BOOL CKClassDefinition::CreateSectionItem(const char* text, int itemKind, int sectionKind,
                                          const char* description) {
    return CreateChild(itemKind, text, description, sectionKind);
}

BOOL CKClassDefinition::CreateVariable(const char* name, const char* typeName, int sectionKind,
                                       const char* description) {
    if (typeName == nullptr || *typeName == '\0')
        return 0; // no type to declare, and no class to name: nothing is created
    // The same type-name mapping as function declarations: a name the host does not know becomes a
    // class instance.
    int declared = HostGetChildKind(sectionKind, typeName);
    if (declared == 0)
        declared = kind::ClassInstance;
    CKItem created;
    BOOL result = CreateChild(declared, name, created, description, sectionKind);
    // A variable that cannot hold the description as its property got it as a
    // comment line already: the comment is added only beside the property.
    CString held;
    if (result && description != nullptr && created.GetProperty(kind::Description, held))
        result = created.AddComment(description);
    // Reached only after creation and any comment succeeded; a failed SetClass leaves the variable
    // in place.
    if (result && declared == kind::ClassInstance)
        return created.SetClass(typeName);
    return result;
}

BOOL CKClassDefinition::CreateFunction(const char* name, CKFunction& out,
                                       const char* description) {
    return CreateChild(kind::Function, name, out, description, kind::ClassFunctions);
}

int CKClassDefinition::FillBaseClassCombo(CComboBox* box, int kindFilter) {
    // Always passes reset as TRUE, unlike FillCombo, which leaves it to the caller.
    return FillComboBox(box, kind::BaseClasses, kindFilter, TRUE);
}

// Every base-class name, as its siblings list them (a filter of the form-window
// kind, which a base list never holds, would list nothing).
int CKClassDefinition::FillBaseClassList(CListBox* box, BOOL namesOnly) {
    return FillListBox(box, kind::BaseClasses, 0, namesOnly, TRUE);
}

int CKClassDefinition::GetBaseClassNames(CStringList& names) {
    // DerivesFrom compares these entries directly with a class name.
    return GetChildNames(names, kind::BaseClasses, 0, TRUE);
}

int CKClassDefinition::GetBaseClasses(CObList& list) {
    return GetChildren(list, kind::BaseClasses, 0);
}

int CKClassDefinition::FillCombo(CComboBox* box, int sectionKind, int kindFilter, BOOL reset) {
    return FillComboBox(box, sectionKind, kindFilter, reset);
}

int CKClassDefinition::FillList(CListBox* box, int sectionKind, int kindFilter, BOOL namesOnly,
                                BOOL reset) {
    return FillListBox(box, sectionKind, kindFilter, namesOnly, reset);
}

int CKClassDefinition::GetItemLines(CStringList& lines, int sectionKind, int kindFilter) {
    return GetChildNames(lines, sectionKind, kindFilter, FALSE);
}

int CKClassDefinition::GetItems(CObList& list, int sectionKind, int kindFilter) {
    return GetChildren(list, sectionKind, kindFilter);
}

int CKClassDefinition::FillFunctionCombo(CComboBox* box, BOOL reset) {
    return FillComboBox(box, kind::ClassFunctions, 0, reset);
}

int CKClassDefinition::FillFunctionList(CListBox* box, BOOL reset) {
    return FillListBox(box, kind::ClassFunctions, 0, TRUE, reset);
}

int CKClassDefinition::GetFunctionNames(CStringList& lines) {
    return GetChildNames(lines, kind::ClassFunctions, 0, FALSE);
}

int CKClassDefinition::GetFunctions(CObList& list) {
    return GetChildren(list, kind::ClassFunctions, 0);
}

CString CKClassDefinition::GetDescriptionText() {
    CString text;
    GetProperty(kind::Description, text);
    return text;
}

BOOL CKClassDefinition::FindFunction(const char* name, CKItem& out) {
    return FindChild(name, out, kind::ClassFunctions);
}

BOOL CKClassDefinition::FindSectionItem(const char* name, CKItem& out, int sectionKind) {
    return FindChild(name, out, sectionKind);
}

BOOL CKClassDefinition::UpdateDefinition() { return HostUpdateClassDefinition(m_hOutline, m_hItem); }

BOOL CKClassDefinition::IsGroupClass() {
    // Both bounds belong to the group range.
    int k = GetKind();
    return k >= kind::GroupClassFirst && k <= kind::GroupClassLast;
}

BOOL CKClassDefinition::DeleteBaseClass(const char* className) {
    // Removes the entry by name with no update of the definition, unlike AddBaseClassName with
    // update.
    return DeleteChild(className, kind::BaseClasses);
}

BOOL CKClassDefinition::DeleteFunction(const char* name) {
    return DeleteChild(name, kind::ClassFunctions);
}

BOOL CKClassDefinition::DeleteItem(const char* name, int sectionKind) {
    return DeleteChild(name, sectionKind);
}
