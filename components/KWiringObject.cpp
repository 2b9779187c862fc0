#include "KWiringObject.h"
#include "KWiredWindows.h"

#include "KItem.h"
#include "KindTable.h"
#include "PropertyKeys.h"

CKWiringObject::CKWiringObject(HOUTLINE outline, HITEM item)
    : m_hWnd(item != 0 ? HostGetItemWindow(outline, item) : nullptr), m_hItem(item),
      m_hOutline(outline) {}

CKWiringObject::CKWiringObject(HITEM item) : m_hWnd(nullptr), m_hItem(item), m_hOutline(0) {
    m_hOutline = HostGetCurrentOutline();
    if (item != 0)
        m_hWnd = HostGetItemWindow(m_hOutline, item);
}

CKWiringObject::CKWiringObject(HWND window) : m_hWnd(nullptr), m_hItem(0), m_hOutline(0) {
    m_hOutline = HostGetCurrentOutline();
    if (window != nullptr && IsWindow(window)) {
        m_hWnd = window;
        m_hOutline = HostGetWindowOutline(window);
        m_hItem = HostGetWindowItem(window);
    }
}

CKWiringObject& CKWiringObject::operator=(const CKWiringObject& other) {
    m_hItem = other.m_hItem;
    m_hWnd = other.m_hWnd;
    m_hOutline = other.m_hOutline;
    return *this;
}

HWND CKWiringObject::AttachItem(HITEM item) {
    m_hItem = item;
    m_hOutline = HostGetCurrentOutline();
    m_hWnd = HostGetItemWindow(m_hOutline, item);
    return m_hWnd;
}

HOUTLINE CKWiringObject::AttachWindow(HWND window) {
    if (window == nullptr || !IsWindow(window))
        return 0;
    m_hWnd = window;
    m_hItem = HostGetWindowItem(window);
    m_hOutline = HostGetWindowOutline(window);
    return m_hOutline;
}

namespace {
BOOL AttachFound(HITEM found, CKWiringObject& out) {
    out.AttachItem(found);
    return found != 0;
}
} // namespace

BOOL CKWiringObject::GetParent(CKWiringObject& out) {
    return Bound() && AttachFound(HostGetParent(m_hOutline, m_hItem), out);
}

BOOL CKWiringObject::GetFirstChild(CKWiringObject& out) {
    return Bound() && AttachFound(HostGetFirstChild(m_hOutline, m_hItem), out);
}

BOOL CKWiringObject::GetLastChild(CKWiringObject& out) {
    return Bound() && AttachFound(HostGetLastChild(m_hOutline, m_hItem), out);
}

BOOL CKWiringObject::GetNextSibling(CKWiringObject& out) {
    return Bound() && AttachFound(HostGetNextSibling(m_hOutline, m_hItem), out);
}

BOOL CKWiringObject::FindSubItem(int kind, CKWiringObject& out) {
    return Bound() && AttachFound(HostFindSubItem(m_hOutline, m_hItem, kind, 1), out);
}

BOOL CKWiringObject::HasSubItem(int kind) {
    return Bound() && HostFindSubItem(m_hOutline, m_hItem, kind, 1) != 0;
}

BOOL CKWiringObject::IsContainer() {
    switch (GetKind()) {
    case kind::FormWindow:
    case kind::MDIWindow:
    case kind::DialogBox:
    case kind::ContentsWindow:
    case kind::NestedContainer:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CKWiringObject::GetContentsSection(CKWiringObject& out) {
    switch (GetKind()) {
    case kind::FormWindow:
    case kind::DialogBox:
    case kind::ContentsWindow:
    case kind::NestedContainer:
        return FindSubItem(kind::Contents, out);
    default:
        return FindSubItem(kind::MDIContents, out);
    }
}

BOOL CKWiringObject::GetContainer(CKWiringObject& out) {
    CKWiringObject holder;
    holder.AttachItem(m_hItem);
    if (!IsContainer() && !holder.IsContainer()) {
        do {
            CKWiringObject parent;
            if (!holder.GetParent(parent))
                return 0;
            holder = parent;
        } while (!holder.IsContainer());
    }
    if (holder.GetKind() == kind::NestedContainer) {
        CKWiringObject parent;
        holder.GetParent(parent);
        holder = parent;
    }
    out.AttachItem(holder.m_hItem);
    return 1;
}

BOOL CKWiringObject::FindChildWindowByName(const char* name, CKWiringObject& out) {
    CKWiringObject section;
    if (name == nullptr || !GetContentsSection(section))
        return 0;
    return WalkChildWindows(section, false, [&](CKWiringObject& child) {
        CKString childName;
        child.GetName(childName);
        if (lstrcmpiA(childName, name) == 0) {
            out.AttachItem(child.m_hItem);
            return true;
        }
        CKWiringObject nested(child);
        return child.IsContainer() && nested.FindChildWindowByName(name, out);
    }) ? 1 : 0;
}

int CKWiringObject::GetKind() {
    return Bound() ? HostGetItemKind(m_hOutline, m_hItem) : -1;
}

template <class Getter> BOOL CKWiringObject::GetHostText(CKString& out, Getter getter) {
    if (!Bound())
        return 0;
    CKHostString handle;
    HostSetStringSize(handle.Slot(), 1);
    BOOL result = getter(handle.Slot());
    if (result)
        out.SetFromHandle(handle.Get());
    return result;
}

BOOL CKWiringObject::GetName(CKString& out) {
    return GetHostText(out,
                       [this](HOSTSTR* h) { return HostGetItemText(m_hOutline, m_hItem, 0, h); });
}

BOOL CKWiringObject::GetText(CKString& out) {
    return GetHostText(out,
                       [this](HOSTSTR* h) { return HostGetItemText(m_hOutline, m_hItem, 1, h); });
}

BOOL CKWiringObject::GetKindName(CKString& out) {
    return GetHostText(out, [this](HOSTSTR* h) { return HostGetKindName(GetKind(), h); });
}

BOOL CKWiringObject::GetProperty(int kind, CKString& out) {
    return GetHostText(
        out, [&](HOSTSTR* h) { return HostGetItemProperty(m_hOutline, m_hItem, kind, 0, h); });
}

BOOL CKWiringObject::GetNamedProperty(const char* name, CKString& out) {
    if (!Bound())
        return 0;
    BOOL result = GetHostText(
        out, [&](HOSTSTR* h) { return HostGetNamedProperty(m_hOutline, m_hItem, name, h); });
    if (!result)
        out.Empty();
    return result;
}

BOOL CKWiringObject::SetText(const char* text) {
    return Bound() && HostSetItemText(m_hOutline, m_hItem, text, CountLines(text));
}

BOOL CKWiringObject::SetProperty(int kind, const char* text) {
    if (m_hItem == 0)
        return 0;
    return HostSetItemProperty(m_hOutline, m_hItem, kind, text, CountLines(text));
}

BOOL CKWiringObject::NotifyChanged(int kind) {
    return HostNotifyItemChanged(m_hOutline, m_hItem, kind);
}

BOOL CKWiringObject::SetClass(const char* className) {
    return Bound() && className != nullptr && HostSetItemClass(m_hOutline, m_hItem, className);
}

BOOL CKWiringObject::SetNamedProperty(const char* name, const char* text) {
    if (!Bound() || text == nullptr)
        return 0;
    WORD length = 0;
    if (!NamedPropertyLength(text, length))
        return 0;
    return HostSetNamedProperty(m_hOutline, m_hItem, name, text, length);
}

BOOL CKWiringObject::RemoveNamedProperty(const char* name) {
    return Bound() && HostRemoveNamedProperty(m_hOutline, m_hItem, name);
}

BOOL CKWiringObject::IsDataSource() {
    CKString value;
    return GetNamedProperty(key::DataSource, value) && value == key::FlagOn;
}

BOOL CKWiringObject::Delete() {
    if (!Bound())
        return 0;
    BOOL open = HostIsEditOpen(m_hOutline);
    if (!open)
        HostOpenEdit();
    HEDITMARK mark = HostEditMark(m_hItem);
    BOOL result = HostDeleteItem(m_hOutline, m_hItem);
    if (!open) {
        HostCloseEdit(mark);
        HostEndEdit(1);
    }
    if (result) {
        m_hItem = 0;
        m_hWnd = nullptr;
        m_hOutline = 0;
    }
    return result;
}

BOOL CKWiringObject::Duplicate(CKWiringObject& out) {
    if (!Bound())
        return 0;
    CKWiringObject parent;
    GetParent(parent);
    BOOL previous = HostSetOutlineMode(m_hOutline, 1);
    HITEM copy = HostCopyItem(m_hOutline, m_hItem, m_hOutline, parent.m_hItem, m_hItem, 1, 1);
    HostSetOutlineMode(m_hOutline, previous);
    if (copy != 0)
        CKVisualizerWindow(m_hOutline, copy).ClearWiring();
    out.AttachItem(copy);
    return copy != 0;
}

HITEM CKWiringObject::RebuildWindow() {
    HostRebuildItemWindow(m_hOutline, m_hItem);
    m_hWnd = HostGetItemWindow(m_hOutline, m_hItem);
    return m_hItem;
}

BOOL CKWiringObject::MarkModified(DWORD flags) {
    return HostMarkItemModified(m_hOutline, m_hItem, (flags & 0xFFFF) | 1, 0, 0);
}
