/*
 * Keeps the item tree of every open outline. Outlines and items each live in their own handle
 * registry, and items link to their parent, their siblings and their first and last child. Insert,
 * Copy, Delete, Detach and Reattach all change the tree through the private Link and Unlink, which
 * keep those links in step. A detached subtree keeps its handles, but FindItem and FindAnyItem
 * refuse it until Reattach. Each text write here is followed by NoteText, so the outline's name
 * index finds items by their new names.
 */
#include "OutlineStore.h"

#include <cassert>
#include <cctype>
#include <set>

#include "HeldProperties.h"
#include "ItemKinds.h"

namespace mervik {

uint32_t OutlineStore::Open(const std::string& name) {
    auto outline = std::make_unique<Outline>();
    outline->name = name;
    // The handle is taken before Add, because the root item has to record which outline it belongs
    // to before the outline is registered.
    uint32_t handle = outlines_.NextHandle();
    outline->handle = handle;
    outline->root = NewItem(handle, kind::Root);
    outlines_.Add(std::move(outline));
    // Opening an outline makes it the current one.
    current = handle;
    return handle;
}

bool OutlineStore::Close(uint32_t handle) {
    Outline* outline = FindOutline(handle);
    if (outline == nullptr)
        return false;
    // The items the change records keep detached go with the outline.
    for (ChangeRecord* record : outline->history.All())
        Forget(*this, *record);
    // Remove only reaches items linked under the root.
    Remove(*outline->root);
    outlines_.Remove(handle);
    if (current == handle)
        current = 0;
    return true;
}

Item* OutlineStore::FindItem(uint32_t outline, uint32_t handle) const {
    Item* item = items_.Find(handle);
    // An item that belongs to another outline, or that is detached, is reported as missing, just
    // like a stale handle.
    return item != nullptr && item->outline == outline && !item->detached ? item : nullptr;
}

void OutlineStore::NoteText(const Item& item) {
    if (Outline* outline = FindOutline(item.outline))
        outline->names.Note(item);
}

// Behaves like FindItem but with no outline check.
Item* OutlineStore::FindAnyItem(uint32_t handle) const {
    Item* item = items_.Find(handle);
    return item != nullptr && !item->detached ? item : nullptr;
}

Item* OutlineStore::NewItem(uint32_t outline, int itemKind) {
    auto item = std::make_unique<Item>();
    // The item records the handle that Add will give it.
    item->handle = items_.NextHandle();
    item->outline = outline;
    item->kind = itemKind;
    Item* made = item.get();
    items_.Add(std::move(item));
    return made;
}

// Callers have checked every input by now: what is asserted here are the
// store's own invariants, checked in the sanitized runs.
void OutlineStore::Link(Item& item, Item& parent, Item* after) {
    // Item must be unlinked, and after must be one of parent's children. Example: if parent holds
    // A and B and after is A, the item goes between them; if after is null, it goes in front of A.
    assert(item.parent == nullptr && item.next == nullptr && item.previous == nullptr);
    assert(after == nullptr || after->parent == &parent);
    assert(item.outline == parent.outline);
    item.parent = &parent;
    item.previous = after;
    // With no after, the item becomes the first child, and the old first child follows it.
    item.next = after != nullptr ? after->next : parent.firstChild;
    if (item.next != nullptr)
        item.next->previous = &item;
    else
        parent.lastChild = &item;
    if (after != nullptr)
        after->next = &item;
    else
        parent.firstChild = &item;
}

Item* OutlineStore::Insert(Item& parent, Item* after, int itemKind) {
    // Refused before NewItem runs, so a bad after leaves no orphan item in the registry.
    if (after != nullptr && after->parent != &parent)
        return nullptr;
    Item* item = NewItem(parent.outline, itemKind);
    Link(*item, parent, after);
    return item;
}

void OutlineStore::Unlink(Item& item) {
    // Precondition: the item is linked, which means it is not a root. Callers check item.parent
    // before they call this.
    Item& parent = *item.parent;
    (item.previous != nullptr ? item.previous->next : parent.firstChild) = item.next;
    (item.next != nullptr ? item.next->previous : parent.lastChild) = item.previous;
    // The links are cleared so that Link's assertion holds when the item is linked again.
    item.parent = item.next = item.previous = nullptr;
    assert((parent.firstChild == nullptr) == (parent.lastChild == nullptr));
}

void OutlineStore::Remove(Item& item) {
    // The handles are collected before anything is removed, because items_.Remove destroys each
    // item, and walking while removing would follow links out of freed items.
    std::vector<uint32_t> handles;
    WalkSubtree(item, [&](Item& each) { handles.push_back(each.handle); });
    for (uint32_t handle : handles)
        items_.Remove(handle);
}

bool OutlineStore::Delete(Item& item) {
    // The root has no parent and cannot be deleted.
    if (item.parent == nullptr)
        return false;
    Unlink(item);
    Remove(item);
    return true;
}

bool OutlineStore::Detach(Item& item) {
    if (item.parent == nullptr)
        return false;
    Unlink(item);
    // Each item keeps its handle and its links inside the subtree. Only the flag makes the lookups
    // refuse it.
    WalkSubtree(item, [](Item& each) { each.detached = true; });
    return true;
}

void OutlineStore::Reattach(Item& item, Item& parent, Item* after) {
    assert(item.detached && !parent.detached);
    WalkSubtree(item, [&](Item& each) {
        // The flags are cleared before Link, so parent's subtree never holds a flagged item.
        each.detached = false;
        NoteText(each); // the index may have been built while it was away
    });
    Link(item, parent, after);
}

void OutlineStore::FreeDetached(Item& item) {
    assert(item.detached && item.parent == nullptr);
    Remove(item);
}

Item* OutlineStore::CloneDetached(const Item& source, uint32_t outline, std::vector<Item*>& made) {
    // The copy gets a new handle in the target outline. Every new item is appended to made,
    // parents before their children.
    Item* copy = NewItem(outline, source.kind);
    made.push_back(copy);
    copy->text = source.text;
    NoteText(*copy);
    copy->isProtected = source.isProtected;
    copy->numbered = source.numbered;
    copy->named = source.named;
    Item* last = nullptr;
    for (const Item* child = source.firstChild; child != nullptr; child = child->next) {
        Item* childCopy = CloneDetached(*child, outline, made);
        // Passing the previous copy as after keeps the children in the source's order.
        Link(*childCopy, *copy, last);
        last = childCopy;
    }
    return copy;
}

Item* OutlineStore::Copy(const Item& source, Item& parent, Item* after) {
    if (after != nullptr && after->parent != &parent)
        return nullptr;
    // The root has no parent, so this test is what refuses it.
    if (source.parent == nullptr)
        return nullptr; // the root is no item to copy
    // The copy is built apart first, so that copying an item into its own subtree
    // cannot copy the copy.
    std::vector<Item*> made;
    // Because the whole clone is made before Link runs, the source's child list does not yet hold
    // the copy, so copying an item under itself ends.
    Item* copy = CloneDetached(source, parent.outline, made);
    Link(*copy, parent, after);
    return copy;
}

Item* OutlineStore::FindSubItem(Item& item, int itemKind) {
    // Checked in this order: a numbered property on the item's own line, then a child of that
    // kind, then a default that the item's kind holds.
    if (item.FindNumbered(itemKind) != nullptr)
        return &item;
    if (Item* child = item.FindChildOfKind(itemKind))
        return child;
    return HeldPropertyDefault(item.kind, itemKind) != nullptr ? &item : nullptr;
}

Item* OutlineStore::FindNamedChild(Item& item, int sectionKind, const std::string& name) {
    Item* section = sectionKind == 0 ? &item : item.FindChildOfKind(sectionKind);
    if (section == nullptr)
        return nullptr;
    for (Item* child = section->firstChild; child != nullptr; child = child->next) {
        // Comment children have no name and are skipped.
        if (child->kind == kind::Comment)
            continue;
        // An include is named by its file name, which may hold a drive's ':' or a blank.
        if (IsLibraryIncludeKind(child->kind) ? child->text == name
                                              : NameOfText(child->text) == name)
            return child;
    }
    return nullptr;
}

int OutlineStore::ChildKind(int parentKind, const std::string& typeName, uint32_t outline) const {
    int declared = ChildKindOfType(parentKind, typeName);
    // A kind declared for the type name wins. Under Application and ClassDefinitions no class
    // lookup is made, so a miss there gives 0.
    if (declared != 0 || parentKind == kind::Application || parentKind == kind::ClassDefinitions)
        return declared;
    Outline* open = FindOutline(outline);
    if (open == nullptr || typeName.empty())
        return 0;
    // The class names are looked up under the root's Application and then its ClassDefinitions. If
    // either is missing, the result is 0.
    Item* application = open->root->FindChildOfKind(kind::Application);
    Item* classes = application ? application->FindChildOfKind(kind::ClassDefinitions) : nullptr;
    if (classes == nullptr)
        return 0;
    for (Item* entry = classes->firstChild; entry != nullptr; entry = entry->next)
        if (IsClassDefinitionKind(entry->kind) && NameOfText(entry->text) == typeName)
            return kind::ClassInstance;
    return 0;
}

bool OutlineStore::SetDefaultName(Item& item) {
    const char* prefix = DefaultNamePrefix(item.kind);
    if (prefix == nullptr)
        return false;
    Item* scope = item.parent;
    // The loop keeps the outermost top-level window above the item. With none, the scope is the
    // item's parent.
    for (Item* up = item.parent; up != nullptr; up = up->parent)
        if (IsTopLevelWindowKind(up->kind))
            scope = up;
    // A root item has no parent and gets no default name.
    if (scope == nullptr)
        return false;
    // A number is taken by every name that goes on from it with a non-digit: a
    // wired window keeps its default name's number in front of what it was
    // wired to (pb1Commit_tx1), and the next window must not get it again.
    const std::string start(prefix);
    std::set<std::string> taken;
    WalkSubtree(*scope, [&](Item& each) {
        // Most names do not start with the prefix: those are passed over without a copy.
        if (&each == &item || each.text.compare(0, start.size(), start) != 0)
            return;
        std::string name = NameOfText(each.text);
        if (name.compare(0, start.size(), start) != 0)
            return;
        std::size_t digits = start.size();
        while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])))
            ++digits;
        // Only the digits right after the prefix count. Example: with prefix pb, the names pb1,
        // pb1Commit_tx1 and pb3 take 1 and 3, so the item becomes pb2. A bare pb, or pbx, takes
        // the empty string, which never matches a number.
        taken.insert(name.substr(start.size(), digits - start.size()));
    });
    // Counting starts at 1 and stops at the first number not taken, so the name is the smallest
    // free one.
    for (unsigned number = 1;; ++number) {
        std::string digits = std::to_string(number);
        if (taken.count(digits) == 0) {
            item.text = start + digits;
            NoteText(item);
            return true;
        }
    }
}

bool OutlineStore::LinksAreConsistent(uint32_t handle) const {
    Outline* outline = FindOutline(handle);
    if (outline == nullptr)
        return false;
    bool consistent = true;
    WalkSubtree(*outline->root, [&](Item& item) {
        // Fails for an item that is detached, dead or in another outline.
        if (FindItem(handle, item.handle) != &item)
            consistent = false;
        Item* previous = nullptr;
        for (Item* child = item.firstChild; child != nullptr; child = child->next) {
            // The walk goes on after a failure. The result only reports whether every link agrees.
            if (child->parent != &item || child->previous != previous)
                consistent = false;
            previous = child;
        }
        if (item.lastChild != previous)
            consistent = false;
    });
    return consistent;
}

} // namespace mervik
