/*
 * Implements CKItemRef's calls into the outline library. Most of them test IsBound first, so an
 * unbound reference answers 0 without a library call. Two local helpers hold the shared steps:
 * Receive sets up a getter's string slot, frees the string when it is owned, and copies the text
 * out; InEdit wraps a change in an edit bracket. Navigation answers raw item handles, which
 * callers bind with At. Writes pass each text's line count from CountLines.
 */
#include "KItemRef.h"

#include "KString.h"

namespace {
// A getter's text into out on success.  `made` says whether the library,
// given a slot holding 0, makes a new caller-owned string (freed here) or
// lends one it keeps (only read).
template <class Getter>
BOOL Receive(CString& out, CKItemRef::Receipt how, bool made, Getter getter) {
    HOSTSTR lent = 0;
    CKHostString owned;
    // For Copied, or for a getter that makes a new string, the slot is the one owned by the
    // CKHostString, so that string goes when owned goes out of scope. A lent string goes into the
    // plain local and is never freed.
    HOSTSTR* slot = how == CKItemRef::Copied || made ? owned.Slot() : &lent;
    if (how == CKItemRef::Copied)
        HostSetStringSize(slot, 1);
    BOOL result = getter(slot);
    // out is written only when the getter answers nonzero, which is how a failing getter leaves
    // out as it was.
    if (result)
        ReadHostString(*slot, out);
    return result;
}

// Runs the change inside an edit bracket on the outline: one opened here is
// closed with the mark the change answers, one the caller opened stays open.
template <class Change> auto InEdit(HOUTLINE outline, Change change) {
    BOOL open = HostIsEditOpen(outline);
    if (!open)
        HostOpenEdit();
    HEDITMARK mark = 0;
    // The change gets mark by reference and sets it. The result type follows the lambda: HITEM for
    // an insert, BOOL for a delete.
    auto result = change(mark);
    if (!open) {
        // The mark is closed first and the edit ended second, both after the change, so they see
        // the mark the change set.
        HostCloseEdit(mark);
        HostEndEdit(1);
    }
    return result;
}
} // namespace

HITEM CKItemRef::Parent() const {
    return IsBound() ? HostGetParent(m_hOutline, m_hItem) : 0;
}

HITEM CKItemRef::FirstChild() const {
    return IsBound() ? HostGetFirstChild(m_hOutline, m_hItem) : 0;
}

HITEM CKItemRef::LastChild() const {
    return IsBound() ? HostGetLastChild(m_hOutline, m_hItem) : 0;
}

HITEM CKItemRef::NextSibling() const {
    return IsBound() ? HostGetNextSibling(m_hOutline, m_hItem) : 0;
}

HITEM CKItemRef::PreviousSibling() const {
    return IsBound() ? HostGetPreviousSibling(m_hOutline, m_hItem) : 0;
}

HITEM CKItemRef::SubItem(int kind, int flag) const {
    return IsBound() ? HostFindSubItem(m_hOutline, m_hItem, kind, flag) : 0;
}

HITEM CKItemRef::NamedChild(int sectionKind, const char* name) const {
    return IsBound() ? HostFindNamedChild(m_hOutline, m_hItem, sectionKind, name) : 0;
}

int CKItemRef::Kind() const {
    return IsBound() ? HostGetItemKind(m_hOutline, m_hItem) : 0;
}

BOOL CKItemRef::Text(int mode, CString& out, Receipt how) const {
    // made is false here, so for Lent the text stays the library's and nothing is freed.
    return IsBound() && Receive(out, how, false, [&](HOSTSTR* h) {
               return HostGetItemText(m_hOutline, m_hItem, mode, h);
           });
}

const char* CKItemRef::PeekText(int& length) const {
    HOSTSTR handle = 0;
    // Mode 1 asks for the text. When the reference is unbound, handle stays 0 and PeekHostString
    // answers "" with length 0.
    if (IsBound())
        HostGetItemText(m_hOutline, m_hItem, 1, &handle);
    return PeekHostString(handle, length); // the library keeps this string
}

BOOL CKItemRef::Property(int kind, int flag, CString& out, Receipt how) const {
    // Any flag but 1 counts as a string the library makes, which is then freed here; flag 1 lends
    // the outline's string.
    return IsBound() && Receive(out, how, flag != 1, [&](HOSTSTR* h) {
               return HostGetItemProperty(m_hOutline, m_hItem, kind, flag, h);
           });
}

BOOL CKItemRef::NamedProperty(const char* name, CString& out, Receipt how) const {
    return IsBound() && Receive(out, how, true, [&](HOSTSTR* h) {
               return HostGetNamedProperty(m_hOutline, m_hItem, name, h);
           });
}

BOOL CKItemRef::KindName(CString& out, Receipt how) const {
    return IsBound() && NameOfKind(Kind(), out, how);
}

BOOL CKItemRef::NameOfKind(int kind, CString& out, Receipt how) {
    // Static and needs no outline: the kind alone is passed to the library.
    return Receive(out, how, false, [&](HOSTSTR* h) { return HostGetKindName(kind, h); });
}

BOOL CKItemRef::IsProtected() const {
    return IsBound() && HostIsItemProtected(m_hOutline, m_hItem);
}

HWND CKItemRef::Window() const {
    return IsBound() ? HostGetItemWindow(m_hOutline, m_hItem) : nullptr;
}

BOOL CKItemRef::SetText(const char* text) const {
    // CountLines answers 1 for a null or single-line text; "a\nb" gives 2.
    return IsBound() && HostSetItemText(m_hOutline, m_hItem, text, CountLines(text));
}

BOOL CKItemRef::SetProperty(int kind, const char* text) const {
    return IsBound() && HostSetItemProperty(m_hOutline, m_hItem, kind, text, CountLines(text));
}

BOOL CKItemRef::NotifyChanged(int kind) const {
    return IsBound() && HostNotifyItemChanged(m_hOutline, m_hItem, kind);
}

BOOL CKItemRef::SetClass(const char* className) const {
    return IsBound() && className != nullptr && HostSetItemClass(m_hOutline, m_hItem, className);
}

BOOL CKItemRef::SetNamedProperty(const char* name, const void* value, WORD length) const {
    return IsBound() && HostSetNamedProperty(m_hOutline, m_hItem, name, value, length);
}

BOOL CKItemRef::SetNamedText(const char* name, const char* text) const {
    WORD length = 0;
    // The length includes the zero: "abc" stores 4 bytes. The text is measured before
    // SetNamedProperty checks IsBound.
    return text != nullptr && NamedPropertyLength(text, length) &&
           SetNamedProperty(name, text, length);
}

BOOL CKItemRef::RemoveNamedProperty(const char* name) const {
    return IsBound() && HostRemoveNamedProperty(m_hOutline, m_hItem, name);
}

BOOL CKItemRef::MarkModified(DWORD flags, DWORD first, DWORD second) const {
    return IsBound() && HostMarkItemModified(m_hOutline, m_hItem, flags, first, second);
}

BOOL CKItemRef::SetDefaultName() const {
    return IsBound() && HostSetDefaultName(m_hOutline, m_hItem);
}

BOOL CKItemRef::PrepareText(CString& text) {
    CKHostString prepared(HostPrepareItemText(text));
    // A 0 handle means the library refused, and text is replaced only when a handle comes back.
    if (prepared.Get() == 0)
        return FALSE;
    ReadHostString(prepared.Get(), text);
    return TRUE;
}

HITEM CKItemRef::InsertChild(HITEM after, int kind) const {
    return IsBound() ? HostInsertItem(m_hOutline, m_hItem, after, kind) : 0;
}

HITEM CKItemRef::AppendChild(int kind) const {
    // LastChild answers 0 for an item without children, and InsertChild takes 0 as first, so the
    // new item then becomes the only child.
    return InsertChild(LastChild(), kind);
}

HITEM CKItemRef::InsertChildInEdit(HITEM after, int kind) const {
    if (!IsBound())
        return 0;
    return InEdit(m_hOutline, [&](HEDITMARK& mark) {
        HITEM inserted = InsertChild(after, kind);
        // The mark comes from the inserted handle, which is 0 when the insert failed.
        mark = HostEditMark(inserted);
        return inserted;
    });
}

BOOL CKItemRef::Delete() const {
    return IsBound() && HostDeleteItem(m_hOutline, m_hItem);
}

BOOL CKItemRef::DeleteInEdit() const {
    if (!IsBound())
        return 0;
    return InEdit(m_hOutline, [&](HEDITMARK& mark) {
        mark = HostEditMark(m_hItem); // taken while the item still exists
        return Delete();
    });
}

HITEM CKItemRef::CopyAfter(HITEM parent) const {
    if (!IsBound())
        return 0;
    // Outline mode is switched on only for the copy, then set back to the value the first call
    // answered.
    BOOL previous = HostSetOutlineMode(m_hOutline, 1);
    // The item is copied within its own outline, placed under parent right after the item itself.
    HITEM copy = HostCopyItem(m_hOutline, m_hItem, m_hOutline, parent, m_hItem, 1, 1);
    HostSetOutlineMode(m_hOutline, previous);
    return copy;
}

HWND CKItemRef::RebuildWindow() const {
    if (IsBound())
        HostRebuildItemWindow(m_hOutline, m_hItem);
    // Window is read after the rebuild. An unbound reference skips the rebuild and answers
    // nullptr.
    return Window();
}

BOOL CKItemRef::SetOutlineMode(BOOL on) const {
    return HostSetOutlineMode(m_hOutline, on);
}

void CKItemRef::CheckOutline() const {
    if (HostCheckOutlineA(m_hOutline))
        HostCheckOutlineB(m_hOutline);
}
