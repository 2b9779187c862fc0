// The open outlines and their items, each addressed by a handle that is never
// reused.  Every operation here takes items already validated by FindItem.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ChangeHistory.h"
#include "Item.h"
#include "NameIndex.h"
#include "Registry.h"

namespace mervik {

// How the outline's file ends its lines, as the file was found: a file another editor
// left with CR LF line ends, a UTF-8 byte-order mark or no line end after its last
// line is saved the same way.
struct TextForm {
    bool crlf = false;
    bool byteOrderMark = false;
    bool finalLineEnd = true;
};

struct Outline {
    uint32_t handle = 0;
    std::string name;
    Item* root = nullptr;
    bool outlineMode = false;
    bool modified = false;
    TextForm form;
    // The string the library keeps for texts it hands out without a caller-owned handle.
    uint32_t scratch = 0;
    // What reverses its changes since the marks set on it, and the steps kept.
    ChangeHistory history;
    uint32_t flagsRecordedIn = 0; // the mark that holds the flags from before its first change
    // Its items by name, built when first asked; every write of an item's text is noted.
    NameIndex names;
};

class OutlineStore {
public:
    OutlineStore() = default;
    OutlineStore(const OutlineStore&) = delete;
    OutlineStore& operator=(const OutlineStore&) = delete;

    // A new outline holding only its root item.
    uint32_t Open(const std::string& name);
    bool Close(uint32_t outline);
    Outline* FindOutline(uint32_t outline) const { return outlines_.Find(outline); }
    // The item when it is alive, in the tree and belongs to that outline, else null.
    Item* FindItem(uint32_t outline, uint32_t item) const;
    // Every write of an item's text calls this after it, so that its outline's index of
    // names finds it by its new name.
    void NoteText(const Item& item);
    // The item in whatever outline holds it, in its tree, or null.
    Item* FindAnyItem(uint32_t item) const;
    // The item, in its tree or detached and kept by a change record, or null.
    Item* FindKept(uint32_t item) const { return items_.Find(item); }

    // Inserts a new item under parent, after `after` (one of parent's children) or first
    // when `after` is null; null when `after` is not a child of parent.
    Item* Insert(Item& parent, Item* after, int kind);
    // Deletes the item and its subtree; the root cannot be deleted.
    bool Delete(Item& item);
    // Takes the item and its subtree out of the tree, whole and with their handles, which
    // are refused until Reattach puts them back; the root cannot be detached.
    bool Detach(Item& item);
    // Puts a detached item back under parent, after `after` (one of parent's children) or first.
    void Reattach(Item& item, Item& parent, Item* after);
    // Frees a detached item and its subtree: their handles are refused for good.
    void FreeDetached(Item& item);
    // Copies the subtree of source into target under parent, after `after` (or first).
    Item* Copy(const Item& source, Item& parent, Item* after);

    // The item itself when it holds the property on its line, else its first child of that
    // kind, else the item again when its kind holds the property without its line.
    static Item* FindSubItem(Item& item, int kind);
    // The child (of the section of that kind, or of the item for section 0) with that name;
    // an include's name is its whole text, the file name as stored.
    static Item* FindNamedChild(Item& item, int sectionKind, const std::string& name);
    // The kind declaring the type name under that parent kind; class names of the outline give
    // the class-instance kind.
    int ChildKind(int parentKind, const std::string& typeName, uint32_t outline) const;
    // Names the item with its kind's prefix and the smallest number free in its top-level
    // window: no name there is the prefix and that number, alone or before a non-digit.
    bool SetDefaultName(Item& item);

    // Whether every link of the tree agrees with its neighbours and every item is alive.
    bool LinksAreConsistent(uint32_t outline) const;
    std::size_t LiveItems() const { return items_.LiveCount(); }
    // The most items alive at once, over every outline: the handle table's slots.
    static constexpr std::size_t kMostItems = Registry<Item>::kMaxSlots;
    std::size_t ItemSlots() const { return items_.SlotCount(); }

    uint32_t current = 0;

private:
    Item* NewItem(uint32_t outline, int kind);
    void Link(Item& item, Item& parent, Item* after);
    static void Unlink(Item& item);
    void Remove(Item& item);
    Item* CloneDetached(const Item& source, uint32_t outline, std::vector<Item*>& made);

    Registry<Outline> outlines_;
    Registry<Item> items_;
};

// Calls visit for item and every item below it, parents before children.
template <class Visit> void WalkSubtree(Item& item, Visit visit) {
    Item* node = &item;
    while (node != nullptr) {
        visit(*node);
        if (node->firstChild != nullptr) {
            node = node->firstChild;
            continue;
        }
        while (node != &item && node->next == nullptr)
            node = node->parent;
        node = node == &item ? nullptr : node->next;
    }
}

} // namespace mervik
