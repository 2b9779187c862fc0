// The data sources a window's child windows may be wired to, and whether a
// window is a value-list control.
#include "KDesigner.h"
#include "KListAdapter.h"

#include "KindTable.h"

namespace {
// The MDI client of an MDI window's design window: the child with this identifier.
const int kMdiClientId = 0x7FF0;
// Nesting deeper than this is no outline a designer makes: the search stops there.
const int kDeepestSearch = 16;

// Position -1 appends.  The rows go in at the list's end as at any other
// position, so they keep their order: inserted at -1 and then at 0, 1, ...
// the first would go last and the others to the top.
int StartPosition(int position, LRESULT count) {
    if (position != -1)
        return position;
    return count > 0 ? int(count) : 0;
}
} // namespace

// Calls visit(designer) for the active MDI child, then for the nested
// container, as far as this window has them; stops when visit answers true.
template <class Visit> bool CKDesigner::VisitNested(Visit visit, int depth) {
    if (depth >= kDeepestSearch)
        return false;
    int k = GetKind();
    if (k == kind::MDIWindow) {
        HWND client = m_hWnd != nullptr ? GetDlgItem(m_hWnd, kMdiClientId) : nullptr;
        HWND active = client != nullptr
                          ? reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0))
                          : nullptr;
        if (active == nullptr || !IsWindow(active)) {
            CKWiringObject forms, form;
            FindSubItem(kind::MDIContents, forms);
            forms.FindSubItem(kind::FormWindow, form);
            active = form.GetWindow();
        }
        if (active != nullptr && IsWindow(active)) {
            CKDesigner child(active);
            if (visit(child, depth + 1))
                return true;
        }
    }
    bool searchNested = k == kind::MDIWindow;
    if (!searchNested && k != kind::NestedContainer) {
        CKString flag;
        GetProperty(kind::SearchNested, flag);
        searchNested = flag == "Yes";
    }
    CKWiringObject nested;
    if (searchNested && FindSubItem(kind::NestedContainer, nested)) {
        CKDesigner container(nested.GetItem());
        if (visit(container, depth + 1))
            return true;
    }
    return false;
}

template <class Insert> void CKDesigner::InsertSources(Insert insert, int position, int depth) {
    CKWiringObject contents;
    if (!GetContentsSection(contents))
        return;
    VisitNested(
        [&](CKDesigner& nested, int nestedDepth) {
            nested.InsertSources(insert, position, nestedDepth);
            return false;
        },
        depth);
    CKWiringObject child;
    for (BOOL more = contents.GetFirstChild(child); more; more = child.GetNextSibling(child)) {
        if (!child.IsDataSource())
            continue;
        CKString name;
        child.GetName(name);
        if (insert(name, position))
            ++position;
    }
}

int CKDesigner::ListDataSources(HWND list, int position) {
    position = StartPosition(position, SendListMessage(list, LB_GETCOUNT, 0, 0));
    InsertSources(
        [&](const CKString& name, int at) {
            SendListMessage(list, LB_INSERTSTRING, WPARAM(at),
                            reinterpret_cast<LPARAM>(static_cast<const char*>(name)));
            return true;
        },
        position, 0);
    return 0;
}

int CKDesigner::ListDataSourceRows(HWND list, int position) {
    position = StartPosition(position, SendListMessage(list, LB_GETCOUNT, 0, 0));
    InsertSources(
        [&](const CKString& name, int at) {
            DataSourceListRecord* record =
                NewListRecord(name, LIST_ROW_DATA_SOURCE, at == 0 ? 1 : 0);
            return record != nullptr && InsertListRecord(list, at, record) >= 0;
        },
        position, 0);
    return 0;
}

int CKDesigner::ListDataSourcesInCombo(HWND combo, int position) {
    position = StartPosition(position, SendMessageA(combo, CB_GETCOUNT, 0, 0));
    InsertSources(
        [&](const CKString& name, int at) {
            SendMessageA(combo, CB_INSERTSTRING, WPARAM(at),
                         reinterpret_cast<LPARAM>(static_cast<const char*>(name)));
            return true;
        },
        position, 0);
    return 0;
}

BOOL CKDesigner::FindDataSource(const char* name, CKWiringObject& out) {
    return name != nullptr && FindSource(name, out, 0);
}

bool CKDesigner::FindSource(const char* name, CKWiringObject& out, int depth) {
    CKWiringObject contents;
    if (!GetContentsSection(contents))
        return false;
    if (VisitNested([&](CKDesigner& nested,
                        int nestedDepth) { return nested.FindSource(name, out, nestedDepth); },
                    depth))
        return true;
    CKWiringObject child;
    for (BOOL more = contents.GetFirstChild(child); more; more = child.GetNextSibling(child)) {
        CKString childName;
        if (child.IsDataSource() && child.GetName(childName) && lstrcmpiA(childName, name) == 0) {
            out.AttachItem(child.GetItem());
            return true;
        }
    }
    return false;
}

BOOL CKWiringObject::IsValueListControl() {
    CKString className;
    return Ref().Property(kind::ClassName, 0, className, CKItemRef::Lent) &&
           (lstrcmpiA(className, "cZarvoValuesList") == 0 ||
            lstrcmpiA(className, "cZarvoValuesCombo") == 0);
}
