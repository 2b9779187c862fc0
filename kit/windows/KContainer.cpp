// Containers: their contents (nested containers included), functions and declarations.
#include "KContainer.h"

#include "CStringList.h"
#include "KFunction.h"
#include "KWindowKinds.h"

IMPLEMENT_DYNAMIC(CKContainer, CKWindow)

BOOL CKContainer::IsValidKind(int k) { return IsContainerClassKind(k); }

// Asks the host for the kind on each call, so the present kind decides. The window classes have no
// case here and get 0, so GetContentNames and GetContents answer -1 for them.
int CKContainer::GetContentsSection() {
    int k = GetKind();
    switch (k) {
    case kind::FormWindow:
    case kind::DialogBox:
        return kind::Contents;
    case kind::TableWindow:
    case kind::ChildTable:
        return kind::TableContents;
    case kind::MDIWindow:
        return kind::MDIContents;
    case kind::NestedContainer:
        return kind::Contents;
    default:
        return 0;
    }
}

// Switches on the kind stored in the object and does not ask the host. For example, a DialogBox
// maps to WindowFunctions, a DialogBoxClass to ClassFunctions, and a NestedContainer, which has no
// case, to 0.
int CKContainer::GetFunctionsSection() const {
    switch (m_nKind) {
    case kind::FormWindow:
    case kind::DialogBox:
    case kind::TableWindow:
    case kind::ChildTable:
    case kind::MDIWindow:
        return kind::WindowFunctions;
    case kind::FormWindowClass:
    case kind::DialogBoxClass:
    case kind::TableWindowClass:
    case kind::MDIWindowClass:
    case kind::WindowClass288:
        return kind::ClassFunctions;
    default:
        return 0;
    }
}

BOOL CKContainer::FindNestedContainer(CKContainer& out) {
    // The host answers the item itself when it carries a property of that
    // number; taking that for a nested container would list it forever.
    HITEM nested = IsValid() ? HostFindSubItem(m_hOutline, m_hItem, kind::NestedContainer, 1) : 0;
    if (nested == 0 || nested == m_hItem)
        return 0;
    // Binding goes through out's Attach, so out also picks up the nested item's window handle, and
    // its result becomes this method's result.
    return out.Attach(m_hOutline, nested);
}

// The section follows the stored kind, so a window's function goes into WindowFunctions and a
// window class's function into ClassFunctions.
BOOL CKContainer::CreateFunction(const char* name, CKFunction& out, const char* description) {
    return CreateChild(kind::Function, name, out, description, GetFunctionsSection());
}

// An item of no container kind (one deleted since, for one) has no contents
// section: -1, as for a container whose section is missing, not the listing
// of the item's own children.
int CKContainer::GetContentNames(CStringList& names, BOOL recursive, BOOL namesOnly) {
    int section = GetContentsSection();
    if (section == 0)
        return -1;
    // This level's names come first and the nested container's names are appended after them. Each
    // level looks only for its own nested container, so the recursion goes down one tree level at
    // a time and stops at the first level that has none. For example, 3 children plus a nested
    // container listing 2 gives 5.
    int count = GetChildNames(names, section, 0, namesOnly);
    CKContainer nested;
    if (recursive && FindNestedContainer(nested))
        count += nested.GetContentNames(names, TRUE, namesOnly);
    return count;
}

int CKContainer::GetContents(CObList& list, BOOL recursive) {
    int section = GetContentsSection();
    if (section == 0)
        return -1;
    // Uses the same order as GetContentNames: this level's children first, then those of each
    // deeper nested container.
    int count = GetChildren(list, section, 0);
    CKContainer nested;
    if (recursive && FindNestedContainer(nested))
        count += nested.GetContents(list, TRUE);
    return count;
}

int CKContainer::GetFunctions(CObList& list) {
    // Covers this level only, so a nested container's functions are not collected.
    return GetChildren(list, GetFunctionsSection(), 0);
}

int CKContainer::FillDeclarationCombo(CComboBox* box, BOOL reset) {
    // The declarations section is WindowVariables for every container kind, whether window or
    // class.
    return FillComboBox(box, kind::WindowVariables, 0, reset);
}

int CKContainer::FillDeclarationList(CListBox* box, BOOL namesOnly, BOOL reset) {
    return FillListBox(box, kind::WindowVariables, 0, namesOnly, reset);
}

int CKContainer::GetDeclarationNames(CStringList& names, BOOL namesOnly) {
    return GetChildNames(names, kind::WindowVariables, 0, namesOnly);
}

int CKContainer::GetDeclarations(CObList& list) {
    return GetChildren(list, kind::WindowVariables, 0);
}

BOOL CKContainer::FindContent(const char* name, CKItem& out) {
    // Searches this level only; ContainsName is the check that descends into nested containers.
    return FindChild(name, out, GetContentsSection());
}

BOOL CKContainer::FindFunction(const char* name, CKItem& out) {
    return FindChild(name, out, GetFunctionsSection());
}

// Matches by name alone, so a different item with the same name counts as contained.
BOOL CKContainer::ContainsItem(CKItem& item) { return ContainsName(item.GetName()); }

BOOL CKContainer::ContainsName(const char* name) {
    if (name == nullptr || *name == '\0')
        return 0; // an unnamed child has no name to be found by
    CStringList names(10);
    // Asks for bare names so each entry can be compared whole, and the comparison is exact and
    // case-sensitive. The count that comes back is not used.
    GetContentNames(names, TRUE, TRUE);
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
        if (names.GetNext(pos) == name)
            return 1;
    CKContainer nested;
    return FindNestedContainer(nested) && nested.ContainsName(name);
}

BOOL CKContainer::DeleteFunction(const char* name) {
    return DeleteChild(name, GetFunctionsSection());
}
