/*
 * Attaches an object to the application item, the root's first child, and gives each of its
 * sections create, find, delete and listing operations. Most section operations pass a section
 * kind to the item base's child helpers (CreateChild, FindChild, DeleteChild, FillComboBox,
 * FillListBox, GetChildNames, GetChildren), so the section passed is what separates a class from a
 * constant or a variable. The forms taking a type name first have HostGetChildKind map it to a
 * kind within that section. Top-level windows use section 0, the application's own children.
 */
#include "KApplication.h"

#include "KContainer.h"
#include "KFunction.h"
#include "KLibrary.h"
#include "KObjectList.h"

IMPLEMENT_DYNAMIC(CKApplication, CKItem)

CKApplication::CKApplication(HOUTLINE outline) : m_bOwnsOutline(FALSE) {
    // Valid exactly when a handle was given; SetOutline then refuses handle 0 and leaves the
    // outline as it was.
    SetValid(outline != 0);
    SetOutline(outline);
    // The root's first child is reached through plain CKItem objects, and only its handles are
    // handed to this object's Attach.
    CKItem root(outline, HostGetRootItem(outline)), first;
    root.GetFirstChild(first);
    Attach(first.m_hOutline, first.m_hItem);
}

BOOL CKApplication::IsValid() const { return CKItem::IsValid(); }

BOOL CKApplication::IsValidKind(int k) { return k == kind::Application; }

// The host keeps an application's description as its first child.  An
// outline whose first child is anything else (a window, a section) keeps it
// in the description property instead, so that writing it never renames
// another entry.
BOOL CKApplication::SetDescription(const char* text) {
    CKItem first;
    // An application without children answers 0 and writes nothing, not even the description
    // property.
    if (!GetFirstChild(first))
        return 0;
    if (first.GetKind() == kind::Description)
        return first.WriteText(text);
    return CKItem::SetDescription(text);
}

BOOL CKApplication::SetOutline(HOUTLINE outline) {
    if (outline == 0)
        return 0;
    // The handle already held answers 1 without SetValid, leaving the valid flag as it is; only a
    // different handle marks the object valid.
    if (outline == m_hOutline)
        return 1;
    m_hOutline = outline;
    SetValid(TRUE);
    return 1;
}

// A new item that its out object would refuse would be left behind nameless
// while the create reports failure; it is refused before the outline changes.
BOOL CKApplication::CreateEntry(int itemKind, const char* name, CKItem& out,
                                const char* description, int sectionKind) {
    if (!out.IsValidKind(itemKind))
        return 0;
    return CreateChild(itemKind, name, out, description, sectionKind);
}

// Class definitions.

BOOL CKApplication::CreateClass(const char* name, int itemKind, const char* description) {
    CKItem created;
    // The created item is a temporary plain item, so the kind check in CreateEntry is the plain
    // item's.
    return CreateClass(name, itemKind, created, description);
}

BOOL CKApplication::CreateClass(const char* name, int itemKind, CKItem& out,
                                const char* description) {
    return CreateEntry(itemKind, name, out, description, kind::ClassDefinitions);
}

BOOL CKApplication::CreateClass(const char* name, const char* typeName, const char* description) {
    int itemKind = HostGetChildKind(kind::ClassDefinitions, typeName);
    return itemKind != 0 && CreateClass(name, itemKind, description);
}

BOOL CKApplication::CreateClass(const char* name, const char* typeName, CKItem& out,
                                const char* description) {
    int itemKind = HostGetChildKind(kind::ClassDefinitions, typeName);
    return itemKind != 0 && CreateClass(name, itemKind, out, description);
}

BOOL CKApplication::FindClass(const char* name, CKItem& out) {
    return FindChild(name, out, kind::ClassDefinitions);
}

BOOL CKApplication::DeleteClass(const char* name) {
    return DeleteChild(name, kind::ClassDefinitions);
}

// Constants.

BOOL CKApplication::CreateConstant(const char* name, int itemKind, const char* value,
                                   int sectionKind, const char* description) {
    CKItem created;
    // The entry is created with no name; the name goes into the text written next instead.
    if (!CreateChild(itemKind, nullptr, created, description, sectionKind))
        return 0;
    // A null name or value counts as empty: name MAX with value 10 gives "MAX = 10", a null name
    // with value 3 gives " = 3".
    CString text(name != nullptr ? name : "");
    text += " = ";
    text += value != nullptr ? value : "";
    return created.WriteText(text);
}

BOOL CKApplication::CreateConstant(const char* name, int itemKind, const char* value,
                                   const char* description) {
    return CreateConstant(name, itemKind, value, kind::Constants, description);
}

BOOL CKApplication::CreateConstant(const char* name, const char* typeName, const char* value,
                                   const char* description) {
    int itemKind = HostGetChildKind(kind::Constants, typeName);
    return itemKind != 0 && CreateConstant(name, itemKind, value, description);
}

BOOL CKApplication::CreateSystemConstant(const char* name, int itemKind, const char* value,
                                         const char* description) {
    return CreateConstant(name, itemKind, value, kind::SystemConstants, description);
}

BOOL CKApplication::CreateSystemConstant(const char* name, const char* typeName,
                                         const char* value, const char* description) {
    int itemKind = HostGetChildKind(kind::SystemConstants, typeName);
    return itemKind != 0 && CreateSystemConstant(name, itemKind, value, description);
}

BOOL CKApplication::FindConstant(CString& name, CKItem& out, int sectionKind) {
    return FindConstant(static_cast<const char*>(name), out, sectionKind);
}

BOOL CKApplication::FindConstant(const char* name, CKItem& out, int sectionKind) {
    // Section 0 stops at the first hit, so a name present in both sections finds the constants
    // entry.
    if (sectionKind == 0)
        return FindChild(name, out, kind::Constants) ||
               FindChild(name, out, kind::SystemConstants);
    if (sectionKind == kind::Constants || sectionKind == kind::SystemConstants)
        return FindChild(name, out, sectionKind);
    return 0;
}

BOOL CKApplication::DeleteConstant(CString& name, int sectionKind) {
    return DeleteConstant(static_cast<const char*>(name), sectionKind);
}

BOOL CKApplication::DeleteConstant(const char* name, int sectionKind) {
    // Section 0 deletes from the constants and reaches the system constants only when that fails,
    // so a name in both sections takes two calls to leave both.
    if (sectionKind == 0)
        return DeleteChild(name, kind::Constants) || DeleteChild(name, kind::SystemConstants);
    if (sectionKind == kind::Constants || sectionKind == kind::SystemConstants)
        return DeleteChild(name, sectionKind);
    return 0;
}

// Functions.

BOOL CKApplication::CreateFunction(const char* name, CKFunction& out, const char* description) {
    return CreateChild(kind::Function, name, out, description, kind::Functions);
}

int CKApplication::FillFunctionCombo(CComboBox* box, int kindFilter) {
    return FillComboBox(box, kind::Functions, kindFilter, TRUE);
}

// Every function, as the other listings of the section give them (a filter of
// the form-window kind, which the section never holds, would list nothing).
int CKApplication::FillFunctionList(CListBox* box, BOOL namesOnly) {
    return FillListBox(box, kind::Functions, 0, namesOnly, TRUE);
}

int CKApplication::GetFunctionNames(CStringList& lines) {
    return GetChildNames(lines, kind::Functions, 0, FALSE);
}

int CKApplication::GetFunctions(CObList& list) { return GetChildren(list, kind::Functions, 0); }

BOOL CKApplication::FindFunction(const char* name, CKItem& out) {
    return FindChild(name, out, kind::Functions);
}

BOOL CKApplication::DeleteFunction(const char* name) { return DeleteChild(name, kind::Functions); }

// Library includes.

BOOL CKApplication::CreateLibrary(UINT stringId, int itemKind, const char* description,
                                  int unused) {
    CString fileName;
    // A string resource that cannot be loaded ends the create here, before the outline is touched.
    if (!fileName.LoadString(stringId))
        return 0;
    CKLibrary created;
    return CreateLibrary(fileName, created, itemKind, description, unused);
}

BOOL CKApplication::CreateLibrary(const char* fileName, int itemKind, const char* description,
                                  int unused) {
    CKLibrary created;
    return CreateLibrary(fileName, created, itemKind, description, unused);
}

BOOL CKApplication::CreateLibrary(const char* fileName, CKLibrary& out, int itemKind,
                                  const char* description, int /*unused*/) {
    // An include of the same file answers 1 at once: its kind, text and description stay as they
    // are, whatever kind and description were asked for.
    if (FindLibrary(fileName, out))
        return 1;
    // The kind is checked before AddChild, so a refused kind adds nothing to the libraries
    // section.
    if (!out.IsValidKind(itemKind) || !AddChild(kind::Libraries, itemKind, out))
        return 0;
    // The file name becomes the include's text once the include exists; a description is written
    // only when one is given.
    if (!out.SetText(fileName, TRUE))
        return 0;
    return description != nullptr ? out.SetDescription(description) : 1;
}

int CKApplication::FillLibraryCombo(CComboBox* box, BOOL reset) {
    return FillComboBox(box, kind::Libraries, 0, reset);
}

// Every include, as the other listings of the section give them.
int CKApplication::FillLibraryList(CListBox* box, BOOL namesOnly) {
    return FillListBox(box, kind::Libraries, 0, namesOnly, TRUE);
}

int CKApplication::GetLibraryNames(CStringList& names) {
    return GetChildNames(names, kind::Libraries, 0, TRUE);
}

int CKApplication::GetLibraries(CObList& list) { return GetChildren(list, kind::Libraries, 0); }

BOOL CKApplication::FindLibrary(const char* fileName, CKItem& out) {
    return FindChild(fileName, out, kind::Libraries);
}

// An application without a libraries section has nothing to refresh; an
// object whose item is no application (now) cannot say so and refreshes nothing.
BOOL CKApplication::RefreshLibraries() {
    if (!IsValid() || GetKind() != kind::Application)
        return 0;
    CKObjectList libraries;
    GetLibraries(libraries);
    for (POSITION pos = libraries.GetHeadPosition(); pos != nullptr;) {
        // Only the handles of each listed object are used: a new CKLibrary is made on them for
        // each Refresh, so the refresh runs as an include's whatever class the listed object has.
        CKItem* include = static_cast<CKItem*>(libraries.GetNext(pos));
        if (!CKLibrary(include->m_hOutline, include->m_hItem).Refresh())
            return 0;
    }
    return 1;
}

BOOL CKApplication::DeleteLibrary(const char* fileName) {
    return DeleteChild(fileName, kind::Libraries);
}

// Top-level windows: the application's own children.

BOOL CKApplication::CreateTopLevelWindow(const char* name, int itemKind, const char* className,
                                         const char* description) {
    CKContainer created;
    return CreateTopLevelWindow(name, itemKind, created, className, description);
}

BOOL CKApplication::CreateTopLevelWindow(const char* name, int itemKind, CKItem& out,
                                         const char* className, const char* description) {
    // Section 0 makes the window one of the application's own children, where FindTopLevelWindow
    // looks for it.
    if (!CreateEntry(itemKind, name, out, description, 0))
        return 0;
    // The class is named on out after the window exists, since SetClass acts on the item out now
    // holds; without a class name the create alone decides the result.
    return className != nullptr ? out.SetClass(className) : 1;
}

BOOL CKApplication::CreateTopLevelWindow(const char* name, const char* typeName,
                                         const char* className, const char* description) {
    CKContainer created;
    return CreateTopLevelWindow(name, typeName, created, className, description);
}

BOOL CKApplication::CreateTopLevelWindow(const char* name, const char* typeName, CKItem& out,
                                         const char* className, const char* description) {
    // Top-level window type names are mapped among the application's own child kinds, since the
    // application item is their parent.
    int itemKind = HostGetChildKind(kind::Application, typeName);
    return itemKind != 0 && CreateTopLevelWindow(name, itemKind, out, className, description);
}

BOOL CKApplication::FindTopLevelWindow(const char* name, CKItem& out) {
    return FindChild(name, out, 0);
}

BOOL CKApplication::DeleteTopLevelWindow(const char* name) {
    CKContainer window;
    // The window is found into a container object and deleted through it; a name that finds
    // nothing deletes nothing.
    return FindTopLevelWindow(name, window) && window.Delete();
}

BOOL CKApplication::CreateTopLevelWindow(const char* typeName, const char* name) {
    // This form takes the type name first and passes it on as the second argument, with no class
    // and no description.
    return CreateTopLevelWindow(name, typeName, static_cast<const char*>(nullptr), nullptr);
}

BOOL CKApplication::FindTopLevelWindow(const char* name, CKItem*& out) {
    return out != nullptr && FindTopLevelWindow(name, *out);
}

// Global variables.

BOOL CKApplication::CreateVariable(const char* name, int itemKind, const char* description) {
    // Without an out object there is no item to set a class on, so a class instance made through
    // this form gets none.
    return CreateChild(itemKind, name, description, kind::Variables);
}

BOOL CKApplication::CreateVariable(const char* name, const char* typeName,
                                   const char* description) {
    int itemKind = HostGetChildKind(kind::Variables, typeName);
    if (itemKind == 0)
        return 0;
    // Only the class-instance kind needs the created item: the type name that mapped to it is also
    // the class name set on the new variable. Every other kind is created without an item.
    if (itemKind != kind::ClassInstance)
        return CreateChild(itemKind, name, description, kind::Variables);
    CKItem created;
    return CreateChild(kind::ClassInstance, name, created, description, kind::Variables) &&
           created.SetClass(typeName);
}

BOOL CKApplication::FindVariable(const char* name, CKItem& out) {
    return FindChild(name, out, kind::Variables);
}

BOOL CKApplication::DeleteVariable(const char* name) { return DeleteChild(name, kind::Variables); }

int CKApplication::GetFormNames(CStringList& names) {
    CKItem settings;
    // The host answers the application itself when it carries a numbered
    // property of the anchor's kind: that is no section to list from.
    if (!FindSubItem(kind::TopLevelWindowsAnchor, settings, TRUE) || settings.m_hItem == m_hItem)
        return -1;
    // The forms are not the section's children but the form-window siblings that follow it.
    return settings.GetNextSiblingNames(names, kind::FormWindow, TRUE);
}
