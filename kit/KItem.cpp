/*
 * Implements the item base: each method builds an item reference from the stored outline and item
 * handles and asks the outline library through it. Attach, SetOutline, SetItem and SetKind let a
 * subclass refuse kinds through the virtual IsValidKind; a refused attach marks the object
 * invalid. Numbered properties live either on a sub-item of that kind or on the item's own line,
 * and the getter and setter choose between the two the same way. Navigation attaches the out
 * object through that object's own class, so a narrower subclass refuses items of other kinds.
 */
#include "KItem.h"

#include "KItemFilter.h"
#include "KXDKException.h"

IMPLEMENT_DYNAMIC(CKItem, CKObject)

namespace {
// The kinds IsContainerKind reports as windows that hold children, matched exactly against the
// item's current kind; a kind absent here, such as Class282, is not a container.
const int kContainerKinds[] = {kind::FormWindow,      kind::TableWindow,      kind::ChildTable,
                               kind::MDIWindow,       kind::DialogBox,        kind::FormWindowClass,
                               kind::DialogBoxClass,  kind::TableWindowClass, kind::MDIWindowClass,
                               kind::NestedContainer, kind::TableWindow2,     kind::WindowClass288,
                               kind::WindowClass290,  kind::FormWindow2,      kind::TableWindow3,
                               kind::MDIWindow2,      kind::DialogBox2,       kind::TableWindow4};
} // namespace

// Invalid, with both handles and the kind 0.
CKItem::CKItem() : CKObject(FALSE), m_hOutline(0), m_hItem(0), m_nKind(0) {}

// Valid only when both handles are nonzero; the kind is read once here from the outline.
CKItem::CKItem(HOUTLINE outline, HITEM item)
    : CKObject(outline != 0 && item != 0), m_hOutline(outline), m_hItem(item),
      m_nKind(CKItemRef(outline, item).Kind()) {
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

// Both the stored flag and the reference must still be bound, so an item that no longer exists in
// the outline reads invalid even though its flag is set.
BOOL CKItem::IsValid() const { return m_bValid && Ref().IsBound(); }

BOOL CKItem::IsValidKind(int) { return TRUE; }

BOOL CKItem::Accept(CKItemFilter& filter) {
    filter.Visit(*this);
    return 1;
}

// A zero outline keeps the old handle but marks the object invalid.
BOOL CKItem::SetOutline(HOUTLINE outline) {
    if (outline != 0)
        m_hOutline = outline;
    return SetValid(outline != 0);
}

// The outline is set first because SetItem resolves the item in m_hOutline; if the item is then
// refused, the new outline stays beside the old item handle, with the object invalid.
BOOL CKItem::Attach(HOUTLINE outline, HITEM item) {
    if (SetOutline(outline) && SetItem(item)) {
        SetValid(TRUE);
        return 1;
    }
    SetValid(FALSE);
    return 0;
}

// The kind is checked before the handle is stored, so a refused item changes neither m_hItem nor
// m_nKind.
BOOL CKItem::SetItem(HITEM item) {
    CKItemRef candidate = Ref().At(item);
    if (!candidate.IsBound() || !SetKind(candidate.Kind()))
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

// Read live from the outline, not from m_nKind, so it can differ from the kind cached at attach.
int CKItem::GetKind() const { return Ref().Kind(); }

namespace {
// The item's text, or the empty text when there is none to read.
void ReadItemText(const CKItemRef& item, CString& out) {
    if (!item.Text(1, out, CKItemRef::Lent))
        out.Empty();
}
} // namespace

CString CKItem::GetText() const {
    CString text;
    ReadItemText(Ref(), text);
    return text;
}

void CKItem::GetText(CString& out) const { ReadItemText(Ref(), out); }

const char* CKItem::PeekText(int& length) const { return Ref().PeekText(length); }

CString CKItem::GetName() const {
    CString name = GetText();
    TruncateAtSeparators(name);
    return name;
}

CString CKItem::GetKindName(BOOL shortForm) {
    CString name;
    // A class instance is named by its class-name property rather than by the host's kind name;
    // shortForm cuts other names at the first ':', so "A:B" becomes "A".
    if (m_nKind == kind::ClassInstance) {
        GetProperty(kind::ClassName, name);
        return name;
    }
    CKItemRef::NameOfKind(m_nKind, name, CKItemRef::Lent);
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
    // When the holder is another item, that item's whole text is the value and the answer is 1
    // even if it is empty.
    HITEM holder = Ref().SubItem(kind, 1);
    if (holder == 0)
        return 0;
    if (holder != m_hItem) {
        ReadItemText(Ref().At(holder), out);
        return 1;
    }
    return Ref().Property(kind, 1, out, CKItemRef::Lent);
}

BOOL CKItem::SetProperty(int kind, const char* text, BOOL notify) {
    // An invalid object names no item to write to (a refused attach may leave
    // an old handle behind): the host is not asked.
    if (!IsValid())
        return 0;
    HITEM holder = Ref().SubItem(kind, 1);
    BOOL result = 0;
    // Writing through the sub-item also notifies kind 0 from WriteText; with no holder at all the
    // result stays 0.
    if (holder != 0 && holder != m_hItem)
        result = CKItem(m_hOutline, holder).WriteText(text);
    else if (holder == m_hItem)
        result = Ref().SetProperty(kind, text);
    if (notify) // also when there was nothing to write
        NotifyChanged(kind);
    return result;
}

BOOL CKItem::GetNamedProperty(const char* name, CString& out) {
    return Ref().NamedProperty(name, out, CKItemRef::Lent);
}

BOOL CKItem::SetNamedProperty(const char* name, const void* value, WORD length) {
    if (length == 0 && value != nullptr)
        return Ref().SetNamedText(name, static_cast<const char*>(value));
    return Ref().SetNamedProperty(name, value, length);
}

BOOL CKItem::RemoveNamedProperty(const char* name) {
    return Ref().RemoveNamedProperty(name);
}

BOOL CKItem::MarkModified(int first, int second) {
    return Ref().MarkModified(1, DWORD(first), DWORD(second));
}

BOOL CKItem::WriteText(const char* text) {
    if (!Ref().SetText(text))
        return 0;
    NotifyChanged(0);
    return 1;
}

BOOL CKItem::NotifyChanged(int kind) { return Ref().NotifyChanged(kind); }

BOOL CKItem::SetText(CString& text, BOOL verbatim) {
    if (verbatim)
        return WriteText(text);
    if (!CKItemRef::PrepareText(text))
        return 0; // refused: nothing is written and the caller's text stays
    return WriteText(text);
}

BOOL CKItem::SetText(const char* text, BOOL verbatim) {
    // The prepared text lands in this copy, so the caller's buffer is never altered.
    CKString copy(text);
    return SetText(copy, verbatim);
}

BOOL CKItem::SetClass(const char* className) {
    return Ref().SetClass(className);
}

BOOL CKItem::SetOutlineMode(BOOL on) { return Ref().SetOutlineMode(on); }

BOOL CKItem::GetFirstChild(CKItem& out) {
    return out.Attach(m_hOutline, Ref().FirstChild());
}

BOOL CKItem::GetNextSibling(CKItem& out) {
    HITEM next = Ref().NextSibling();
    // Checking for 0 first leaves out untouched at the end of the list, whereas GetFirstChild and
    // GetParent pass any handle, 0 included, to Attach.
    return next != 0 && out.Attach(m_hOutline, next);
}

BOOL CKItem::GetParent(CKItem& out) {
    return out.Attach(m_hOutline, Ref().Parent());
}

BOOL CKItem::FindSubItem(int kind, CKItem& out, BOOL flag) {
    // Kinds outside 1 to kind::Highest, such as kind::Set (600) or kind::Root, are refused without
    // asking the library.
    if (kind < 1 || kind > kind::Highest)
        return 0;
    return out.Attach(m_hOutline, Ref().SubItem(kind, flag));
}

BOOL CKItem::FindChild(const char* name, CKItem& out, int sectionKind) {
    HITEM found = Ref().NamedChild(sectionKind, name);
    return found != 0 && out.Attach(m_hOutline, found);
}

CString CKItem::GetDescription() {
    CString description;
    // The Description property wins; otherwise the text of a comment sub-item, else the empty
    // text.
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
