#include "KItem.h"

#include "KItemFilter.h"
#include "KXDKException.h"

IMPLEMENT_DYNAMIC(CKItem, CKObject)

namespace {
const int kContainerKinds[] = {kind::FormWindow,      kind::TableWindow,      kind::ChildTable,
                               kind::MDIWindow,       kind::DialogBox,        kind::FormWindowClass,
                               kind::DialogBoxClass,  kind::TableWindowClass, kind::MDIWindowClass,
                               kind::NestedContainer, kind::TableWindow2,     kind::WindowClass288,
                               kind::WindowClass290,  kind::FormWindow2,      kind::TableWindow3,
                               kind::MDIWindow2,      kind::DialogBox2,       kind::TableWindow4};
} // namespace

CKItem::CKItem() : CKObject(FALSE), m_hOutline(0), m_hItem(0), m_nKind(0) {}

CKItem::CKItem(HOUTLINE outline, HITEM item)
    : CKObject(outline != 0 && item != 0), m_hOutline(outline), m_hItem(item),
      m_nKind(outline != 0 && item != 0 ? HostGetItemKind(outline, item) : 0) {
    // The item base accepts every kind, so construction never fails, also
    // while a subclass's constructor runs this one.
    CKItem::IsValidKind(m_nKind);
}

CKItem::CKItem(const CKItem& other)
    : CKObject(other), m_hOutline(other.m_hOutline), m_hItem(other.m_hItem),
      m_nKind(other.m_nKind) {}

CKItem& CKItem::operator=(const CKItem& other) {
    m_bValid = other.m_bValid;
    m_hOutline = other.m_hOutline;
    m_hItem = other.m_hItem;
    m_nKind = other.m_nKind;
    if (!IsValidKind(m_nKind))
        ThrowKitError(KIT_ERROR_KIND_REFUSED);
    return *this;
}

BOOL CKItem::IsValid() const { return m_bValid && m_hOutline != 0 && m_hItem != 0; }

BOOL CKItem::IsValidKind(int) { return TRUE; }

BOOL CKItem::Accept(CKItemFilter& filter) {
    filter.Visit(*this);
    return 1;
}

BOOL CKItem::SetOutline(HOUTLINE outline) {
    if (outline != 0)
        m_hOutline = outline;
    return SetValid(outline != 0);
}

BOOL CKItem::Attach(HOUTLINE outline, HITEM item) {
    if (SetOutline(outline) && SetItem(item)) {
        SetValid(TRUE);
        return 1;
    }
    SetValid(FALSE);
    return 0;
}

BOOL CKItem::SetItem(HITEM item) {
    if (m_hOutline == 0 || item == 0)
        return 0;
    if (!SetKind(HostGetItemKind(m_hOutline, item)))
        return 0;
    m_hItem = item;
    return 1;
}

BOOL CKItem::SetKind(int kind) {
    if (!IsValidKind(kind))
        return 0;
    m_nKind = kind;
    return 1;
}

int CKItem::GetKind() const { return HostGetItemKind(m_hOutline, m_hItem); }

namespace {
void ReadItemText(HOUTLINE outline, HITEM item, CString& out) {
    HOSTSTR handle = 0;
    HostGetItemText(outline, item, 1, &handle);
    ReadHostString(handle, out); // the library keeps this string
}
} // namespace

CString CKItem::GetText() const {
    CString text;
    ReadItemText(m_hOutline, m_hItem, text);
    return text;
}

void CKItem::GetText(CString& out) const { ReadItemText(m_hOutline, m_hItem, out); }

const char* CKItem::PeekText(int& length) const {
    HOSTSTR handle = 0;
    HostGetItemText(m_hOutline, m_hItem, 1, &handle);
    return PeekHostString(handle, length); // the library keeps this string
}

CString CKItem::GetName() const {
    CString name = GetText();
    TruncateAtSeparators(name);
    return name;
}

CString CKItem::GetKindName(BOOL shortForm) {
    CString name;
    if (m_nKind == kind::ClassInstance) {
        GetProperty(kind::ClassName, name);
        return name;
    }
    HOSTSTR handle = 0;
    if (HostGetKindName(m_nKind, &handle))
        name = CKString(handle);
    if (shortForm)
        TruncateAt(name, ':');
    return name;
}

void CKItem::GetClassName(CString& out) { GetProperty(kind::ClassName, out); }

BOOL CKItem::IsContainerKind() const {
    int kind = GetKind();
    for (int container : kContainerKinds)
        if (kind == container)
            return TRUE;
    return FALSE;
}

BOOL CKItem::GetProperty(int kind, CString& out) {
    HITEM holder = HostFindSubItem(m_hOutline, m_hItem, kind, 1);
    if (holder == 0)
        return 0;
    if (holder != m_hItem) {
        ReadItemText(m_hOutline, holder, out);
        return 1;
    }
    HOSTSTR handle = 0;
    if (!HostGetItemProperty(m_hOutline, m_hItem, kind, 1, &handle))
        return 0;
    ReadHostString(handle, out); // kept by the library
    return 1;
}

BOOL CKItem::SetProperty(int kind, const char* text, BOOL notify) {
    // An invalid object names no item to write to (a refused attach may leave
    // an old handle behind): the host is not asked.
    if (!IsValid())
        return 0;
    HITEM holder = HostFindSubItem(m_hOutline, m_hItem, kind, 1);
    BOOL result = 0;
    if (holder != 0 && holder != m_hItem)
        result = CKItem(m_hOutline, holder).WriteText(text);
    else if (holder == m_hItem)
        result = HostSetItemProperty(m_hOutline, m_hItem, kind, text, CountLines(text));
    if (notify) // also when there was nothing to write
        NotifyChanged(kind);
    return result;
}

BOOL CKItem::GetNamedProperty(const char* name, CString& out) {
    CKHostString handle;
    BOOL result = HostGetNamedProperty(m_hOutline, m_hItem, name, handle.Slot());
    if (result)
        ReadHostString(handle.Get(), out);
    return result;
}

BOOL CKItem::SetNamedProperty(const char* name, const void* value, WORD length) {
    if (length == 0 && value != nullptr &&
        !NamedPropertyLength(static_cast<const char*>(value), length))
        return 0;
    return HostSetNamedProperty(m_hOutline, m_hItem, name, value, length);
}

BOOL CKItem::RemoveNamedProperty(const char* name) {
    return HostRemoveNamedProperty(m_hOutline, m_hItem, name);
}

BOOL CKItem::MarkModified(int first, int second) {
    return HostMarkItemModified(m_hOutline, m_hItem, 1, DWORD(first), DWORD(second));
}

BOOL CKItem::WriteText(const char* text) {
    if (!HostSetItemText(m_hOutline, m_hItem, text, CountLines(text)))
        return 0;
    NotifyChanged(0);
    return 1;
}

BOOL CKItem::NotifyChanged(int kind) { return HostNotifyItemChanged(m_hOutline, m_hItem, kind); }

BOOL CKItem::SetText(CString& text, BOOL verbatim) {
    if (verbatim)
        return WriteText(text);
    CKHostString prepared(HostPrepareItemText(text));
    if (prepared.Get() == 0)
        return 0; // refused: nothing is written and the caller's text stays
    text = CKString(prepared.Get());
    return WriteText(text);
}

BOOL CKItem::SetText(const char* text, BOOL verbatim) {
    CKString copy(text);
    return SetText(copy, verbatim);
}

BOOL CKItem::SetClass(const char* className) {
    return HostSetItemClass(m_hOutline, m_hItem, className);
}

BOOL CKItem::SetOutlineMode(BOOL on) { return HostSetOutlineMode(m_hOutline, on); }

BOOL CKItem::GetFirstChild(CKItem& out) {
    return out.Attach(m_hOutline, HostGetFirstChild(m_hOutline, m_hItem));
}

BOOL CKItem::GetNextSibling(CKItem& out) {
    HITEM next = HostGetNextSibling(m_hOutline, m_hItem);
    return next != 0 && out.Attach(m_hOutline, next);
}

BOOL CKItem::GetParent(CKItem& out) {
    return out.Attach(m_hOutline, HostGetParent(m_hOutline, m_hItem));
}

BOOL CKItem::FindSubItem(int kind, CKItem& out, BOOL flag) {
    if (kind < 1 || kind > kind::Highest)
        return 0;
    return out.Attach(m_hOutline, HostFindSubItem(m_hOutline, m_hItem, kind, flag));
}

BOOL CKItem::FindChild(const char* name, CKItem& out, int sectionKind) {
    HITEM found = HostFindNamedChild(m_hOutline, m_hItem, sectionKind, name);
    return found != 0 && out.Attach(m_hOutline, found);
}

CString CKItem::GetDescription() {
    CString description;
    if (GetProperty(kind::Description, description))
        return description;
    CKItem comment;
    if (FindSubItem(kind::Comment, comment, FALSE))
        return comment.GetText();
    return CString();
}

BOOL CKItem::GetHostString(int id, CString& out) {
    out = CKString(HostGetStringById(id)); // kept by the library
    return !out.IsEmpty();
}
