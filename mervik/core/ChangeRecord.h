// What a change to an outline needs in order to be reversed, recorded while a
// mark is set (ChangeHistory): an item's own state from before its first change,
// an inserted item, a deleted item with the place it held, the outline's flags.
// A record costs what its changes touched, never the size of the outline.
//
// Reversing a record gives the record that reverses that in turn, so a record can
// be taken back and done again exactly (the text before a step is printed that way).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Item.h"

namespace mervik {

class OutlineStore;
struct Outline;

// An item's own state: everything its lines in the outline file show (text,
// protection, numbered and named properties in their order), and its modified flags.
struct ItemState {
    std::string text;
    bool isProtected = false;
    uint32_t modifiedFlags = 0;
    std::vector<NumberedProperty> numbered;
    std::vector<NamedProperty> named;

    static std::unique_ptr<ItemState> Of(const Item& item);
    // Exchanges this state with the item's: the item takes this one, this keeps the item's.
    void SwapWith(Item& item);
    // Whether the item's lines in the file would read the same with this state.
    bool WritesAs(const Item& item) const;
};

enum class ChangeKind : uint8_t {
    State,    // item's own state changed; state holds it as it was
    Inserted, // item was inserted (with its subtree)
    Deleted,  // item was deleted (with its subtree) from under parent, after previous (0: first)
    Flags,    // the outline's modified and outline-mode flags; these hold them as they were
};

struct Change {
    ChangeKind kind = ChangeKind::State;
    uint32_t item = 0;
    uint32_t parent = 0;
    uint32_t previous = 0;
    std::unique_ptr<ItemState> state;
    bool modified = false;
    bool outlineMode = false;
};

struct ChangeRecord {
    uint32_t id = 0; // the mark that started it
    std::vector<Change> changes;
};

// How an item fared under a record, each item once: its state changed, it came (and is
// there now), it went (whatever happened to it before: an item inserted and deleted
// under one record went too).
enum class ItemChange { Changed = 1, Inserted = 2, Deleted = 3 };
struct ChangedItem {
    uint32_t item;
    ItemChange how;
};

// Reverses the record on the outline (latest change first); the record becomes the one
// that does it again.  The record must be the latest of the outline's records.
void Reverse(OutlineStore& store, Outline& outline, ChangeRecord& record);
// Lets go of a record that will not be reversed: the items it kept detached are freed.
void Forget(OutlineStore& store, ChangeRecord& record);
// The items the record touched, in the order it first touched them, each once.
std::vector<ChangedItem> ChangedItems(const OutlineStore& store, const ChangeRecord& record);
// Whether the record changes the outline's text: a value written as it was, or a
// subtree replaced by one that writes the same, is no change.  The record must be the
// latest; it is reversed and done again to read the text from before it, at the cost of
// what it touched.
bool ChangesText(OutlineStore& store, Outline& outline, ChangeRecord& record);

} // namespace mervik
