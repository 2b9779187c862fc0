// The item base's operations that change the outline tree.
#include "KItem.h"

// The item is protected only when this object is valid; an invalid object answers 0 without asking
// the library.
BOOL CKItem::IsProtected() { return IsValid() ? Ref().IsProtected() : 0; }

// Handles are cleared and the object made invalid only after the library deletes the item; if that
// fails, the object still names the item.
BOOL CKItem::Delete() {
    if (!Ref().Delete())
        return 0;
    m_hOutline = 0;
    m_hItem = 0;
    SetValid(FALSE);
    return 1;
}

BOOL CKItem::DeleteChild(const char* name, int sectionKind) {
    CKItem child;
    // The && keeps Delete from running on the local object when FindChild finds no child, so a
    // missing name answers 0.
    return FindChild(name, child, sectionKind) && child.Delete();
}

BOOL CKItem::InsertChild(CKItem& parent, int kind, CKItem& out) {
    HITEM created = parent.Ref().AppendChild(kind);
    if (created == 0)
        return 0;
    // This object's outline is checked, not parent's, and only when this object is valid; the new
    // child is bound in parent's outline.
    if (IsValid())
        Ref().CheckOutline();
    return out.Attach(parent.m_hOutline, created);
}

BOOL CKItem::AddChild(int sectionKind, int kind, CKItem& out) {
    CKItem parent(*this);
    // parent starts as a copy of this item, and a nonzero sectionKind replaces it with the
    // sub-item of that kind. A protected target takes no new child.
    if (sectionKind != 0 && !FindSubItem(sectionKind, parent, TRUE))
        return 0;
    if (parent.IsProtected())
        return 0;
    return InsertChild(parent, kind, out);
}

BOOL CKItem::CreateChild(int kind, const char* text, CKItem& out, const char* description,
                         int sectionKind) {
    BOOL result = AddChild(sectionKind, kind, out);
    if (!result)
        return 0;
    // A null or empty text leaves the new item's text unset. A null description is skipped, but an
    // empty one is still written.
    if (text != nullptr && *text != '\0')
        result = out.SetText(text, FALSE);
    if (result && description != nullptr)
        result = out.SetDescription(description);
    return result;
}

BOOL CKItem::CreateChild(int kind, const char* text, const char* description, int sectionKind) {
    CKItem created;
    return CreateChild(kind, text, created, description, sectionKind);
}

BOOL CKItem::SetDescription(const char* text) {
    BOOL result = SetProperty(kind::Description, text, TRUE);
    // If the property cannot be set, the description is stored instead as the text of a new
    // comment child.
    return result ? result : AddComment(text);
}

BOOL CKItem::AddComment(const char* text) {
    if (IsProtected())
        return 0;
    CKItem comment;
    if (!InsertChild(*this, kind::Comment, comment))
        return 0;
    return comment.WriteText(text);
}
