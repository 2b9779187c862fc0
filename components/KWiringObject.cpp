/*
 * Implements the handle on a design-time item, which binds in one of three ways: outline and item,
 * an item in the current outline, or a design window. Navigation rebinds an out handle through
 * AttachFound, which rebinds it even when nothing is found. The container lookup climbs parents
 * and steps past a nested container, and the name search recurses depth first. Most other members
 * forward to the item reference; Delete clears the handles only on success, and Duplicate unwires
 * the copy as a visualizer.
 */
#include "KWiringObject.h"
#include "KWiredWindows.h"

#include "KItem.h"
#include "KindTable.h"
#include "PropertyKeys.h"

CKWiringObject::CKWiringObject(HOUTLINE outline, HITEM item)
    : m_hWnd(CKItemRef(outline, item).Window()), m_hItem(item), m_hOutline(outline) {}

CKWiringObject::CKWiringObject(HITEM item) : m_hWnd(nullptr), m_hItem(0), m_hOutline(0) {
    AttachItem(item);
}

CKWiringObject::CKWiringObject(HWND window) : m_hWnd(nullptr), m_hItem(0), m_hOutline(0) {
    // The outline is set first, so a handle that is not a window leaves the object in the current
    // outline with item 0 and no window.
    m_hOutline = HostGetCurrentOutline();
    AttachWindow(window);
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
    // Looked up after both handles are set, since Ref() is built from them.
    m_hWnd = Ref().Window();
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
    // Rebinding happens even when found is 0, leaving out bound to item 0 in the current outline.
    out.AttachItem(found);
    return found != 0;
}
} // namespace

BOOL CKWiringObject::GetParent(CKWiringObject& out) {
    // An unbound object leaves out as it was.
    return Bound() && AttachFound(Ref().Parent(), out);
}

BOOL CKWiringObject::GetFirstChild(CKWiringObject& out) {
    return Bound() && AttachFound(Ref().FirstChild(), out);
}

BOOL CKWiringObject::GetLastChild(CKWiringObject& out) {
    return Bound() && AttachFound(Ref().LastChild(), out);
}

BOOL CKWiringObject::GetNextSibling(CKWiringObject& out) {
    return Bound() && AttachFound(Ref().NextSibling(), out);
}

BOOL CKWiringObject::FindSubItem(int kind, CKWiringObject& out) {
    return Bound() && AttachFound(Ref().SubItem(kind, 1), out);
}

BOOL CKWiringObject::HasSubItem(int kind) {
    return Ref().SubItem(kind, 1) != 0;
}

BOOL CKWiringObject::IsContainer() {
    switch (GetKind()) {
    case kind::FormWindow:
    case kind::MDIWindow:
    case kind::DialogBox:
    case kind::ContentsWindow:
    // A nested container counts as a container here; GetContainer then steps past it.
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
    // Any other kind, MDI windows and unbound objects included, looks for the MDI contents
    // section.
    default:
        return FindSubItem(kind::MDIContents, out);
    }
}

BOOL CKWiringObject::GetContainer(CKWiringObject& out) {
    CKWiringObject holder;
    holder.AttachItem(m_hItem);
    // This object is checked in its own outline and holder in the current one; either being a
    // container ends the search at this item.
    if (!IsContainer() && !holder.IsContainer()) {
        do {
            CKWiringObject parent;
            if (!holder.GetParent(parent))
                return 0;
            holder = parent;
        } while (!holder.IsContainer());
    }
    // For example, a field inside a nested container reports the form that holds that container.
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
        // A child container is searched in turn, so the first match at any depth stops the whole
        // walk.
        return child.IsContainer() && nested.FindChildWindowByName(name, out);
    }) ? 1 : 0;
}

// Answers -1 when unbound, for which IsContainer answers FALSE.
int CKWiringObject::GetKind() { return Bound() ? Ref().Kind() : -1; }

BOOL CKWiringObject::GetName(CKString& out) { return Ref().Text(0, out, CKItemRef::Copied); }

BOOL CKWiringObject::GetText(CKString& out) { return Ref().Text(1, out, CKItemRef::Copied); }

BOOL CKWiringObject::GetKindName(CKString& out) { return Ref().KindName(out, CKItemRef::Copied); }

BOOL CKWiringObject::GetProperty(int kind, CKString& out) {
    return Ref().Property(kind, 0, out, CKItemRef::Copied);
}

BOOL CKWiringObject::GetNamedProperty(const char* name, CKString& out) {
    if (!Bound())
        return 0;
    BOOL result = Ref().NamedProperty(name, out, CKItemRef::Copied);
    // A failed read empties out; an unbound object returns earlier and leaves out unchanged.
    if (!result)
        out.Empty();
    return result;
}

BOOL CKWiringObject::SetText(const char* text) { return Ref().SetText(text); }

BOOL CKWiringObject::SetProperty(int kind, const char* text) {
    return Ref().SetProperty(kind, text);
}

BOOL CKWiringObject::NotifyChanged(int kind) { return Ref().NotifyChanged(kind); }

BOOL CKWiringObject::SetClass(const char* className) { return Ref().SetClass(className); }

BOOL CKWiringObject::SetNamedProperty(const char* name, const char* text) {
    return Ref().SetNamedText(name, text);
}

BOOL CKWiringObject::RemoveNamedProperty(const char* name) {
    return Ref().RemoveNamedProperty(name);
}

BOOL CKWiringObject::IsDataSource() {
    CKString value;
    return GetNamedProperty(key::DataSource, value) && value == key::FlagOn;
}

BOOL CKWiringObject::Delete() {
    // A refused delete leaves this object bound to the item.
    BOOL result = Ref().DeleteInEdit();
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
    // For an item without a parent, the parent's item handle passed here is 0.
    HITEM copy = Ref().CopyAfter(parent.m_hItem);
    if (copy != 0)
        CKVisualizerWindow(m_hOutline, copy).ClearWiring();
    out.AttachItem(copy);
    return copy != 0;
}

HITEM CKWiringObject::RebuildWindow() {
    // Only the window handle changes; the item handle answered stays the same.
    m_hWnd = Ref().RebuildWindow();
    return m_hItem;
}

BOOL CKWiringObject::MarkModified(DWORD flags) {
    // Bit 0 is always set and only the low 16 bits of flags pass, so flags 0x12340 send 0x2341.
    return Ref().MarkModified((flags & 0xFFFF) | 1, 0, 0);
}
