// The editing operations of the library: inserting, deleting and copying
// items, outline checks and modes, and edit brackets.
#include "ItemKinds.h"
#include "Library.h"

namespace mervik {

// A parent handle that is not found, a kind that is not positive, or an after handle that is given
// but not found in the same outline makes it return 0 before anything is made. An after of 0
// passes no previous item to the store.
uint32_t Library::InsertItem(uint32_t o, uint32_t parent, uint32_t after, int itemKind) {
    Item* under = Find(o, parent);
    Item* previous = after != 0 ? Find(o, after) : nullptr;
    if (under == nullptr || itemKind <= 0 || (after != 0 && previous == nullptr))
        return 0;
    Item* item = outlines.Insert(*under, previous, itemKind);
    if (item == nullptr)
        return 0;
    Outline& outline = OutlineOf(*item);
    // BeforeFlags runs only once the store has made the item, so a refused insert leaves the
    // outline untouched.
    BeforeFlags(outline);
    // The current history mark is stamped on the item so that DeleteItem can later tell whether
    // this same mark made it.
    item->insertedIn = outline.history.Current();
    outline.history.NoteInserted(*item);
    outline.modified = true;
    return item->handle;
}

bool Library::DeleteItem(uint32_t o, uint32_t i) {
    Item* item = Find(o, i);
    if (item == nullptr)
        return false;
    Outline& outline = OutlineOf(*item);
    // An item without a parent is the outline's root and is refused after the lookup, before any
    // flags are touched.
    if (item->parent == nullptr)
        return false; // the root
    BeforeFlags(outline);
    // Under a mark the item is kept whole for undoing it, unless the mark made it.
    ChangeHistory& history = outline.history;
    // When the history is not recording, the item is deleted outright whatever its mark.
    if (history.Recording() && item->insertedIn != history.Current()) {
        history.NoteDeleted(*item);
        outlines.Detach(*item);
    } else {
        outlines.Delete(*item);
    }
    outline.modified = true;
    return true;
}

uint32_t Library::CopyItem(uint32_t from, uint32_t item, uint32_t to, uint32_t parent,
                           uint32_t after) {
    // Source and target may lie in different outlines. The parent and after handles are looked up
    // in the target outline only.
    Item* source = Find(from, item);
    Item* under = Find(to, parent);
    Item* previous = after != 0 ? Find(to, after) : nullptr;
    if (source == nullptr || under == nullptr || (after != 0 && previous == nullptr))
        return 0;
    Item* copy = outlines.Copy(*source, *under, previous);
    if (copy == nullptr)
        return 0;
    // The outline named here is the copy's, that is the target's, so the flags and history changed
    // are those of the target.
    Outline& outline = OutlineOf(*copy);
    BeforeFlags(outline);
    if (outline.history.Recording()) {
        uint32_t mark = outline.history.Current();
        // Every item of the copied subtree is stamped with the mark, so deleting any of them under
        // the same mark frees it instead of detaching it. When not recording, the stamps are left
        // as the store's copy made them.
        WalkSubtree(*copy, [mark](Item& each) { each.insertedIn = mark; });
        outline.history.NoteInserted(*copy);
    }
    outline.modified = true;
    return copy->handle;
}

bool Library::CheckLinks(uint32_t o) const {
    return outlines.LinksAreConsistent(o);
}

bool Library::CheckKinds(uint32_t o) const {
    Outline* outline = outlines.FindOutline(o);
    if (outline == nullptr)
        return false;
    bool known = true;
    // Once any item has a kind of zero or below, known stays false, though the walk still visits
    // every item.
    WalkSubtree(*outline->root, [&](Item& item) { known = known && item.kind > 0; });
    return known;
}

bool Library::SetOutlineMode(uint32_t o, bool on) {
    Outline* outline = outlines.FindOutline(o);
    if (outline == nullptr)
        return false;
    BeforeFlags(*outline);
    // It returns the former mode, not success, so a missing outline and a former mode of off both
    // give false.
    bool previous = outline->outlineMode;
    outline->outlineMode = on;
    return previous;
}

bool Library::IsEditOpen(uint32_t o) const {
    // The edit bracket is one for the whole library; the outline handle is only checked to exist.
    return outlines.FindOutline(o) != nullptr && edit.IsOpen();
}

bool Library::OpenEdit() {
    return edit.Open();
}

uint32_t Library::EditMark(uint32_t i) {
    // A mark is asked of the edit bracket only for an item handle found in some outline; any other
    // gives 0.
    return outlines.FindAnyItem(i) != nullptr ? edit.Mark(i) : 0;
}

bool Library::CloseEdit(uint32_t mark) {
    return edit.Close(mark);
}

bool Library::EndEdit() {
    return edit.End();
}

} // namespace mervik
