#include "ChangeRecord.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "OutlineFile.h"
#include "OutlineStore.h"

namespace mervik {

std::unique_ptr<ItemState> ItemState::Of(const Item& item) {
    auto state = std::make_unique<ItemState>();
    state->text = item.text;
    state->isProtected = item.isProtected;
    state->modifiedFlags = item.modifiedFlags;
    state->numbered = item.numbered;
    state->named = item.named;
    return state;
}

void ItemState::SwapWith(Item& item) {
    std::swap(text, item.text);
    std::swap(isProtected, item.isProtected);
    std::swap(modifiedFlags, item.modifiedFlags);
    std::swap(numbered, item.numbered);
    std::swap(named, item.named);
}

bool ItemState::WritesAs(const Item& item) const {
    if (text != item.text || isProtected != item.isProtected ||
        numbered.size() != item.numbered.size() || named.size() != item.named.size())
        return false;
    for (std::size_t i = 0; i < numbered.size(); ++i)
        if (numbered[i].kind != item.numbered[i].kind || numbered[i].text != item.numbered[i].text)
            return false;
    for (std::size_t i = 0; i < named.size(); ++i)
        if (named[i].name != item.named[i].name || named[i].bytes != item.named[i].bytes)
            return false;
    return true;
}

namespace {

Item* InTree(const OutlineStore& store, uint32_t handle) {
    Item* item = store.FindKept(handle);
    return item != nullptr && !item->detached ? item : nullptr;
}

} // namespace

// In place and without allocating: a reversal cannot fail half-way.
void Reverse(OutlineStore& store, Outline& outline, ChangeRecord& record) {
    std::vector<Change>& changes = record.changes;
    // An entry that no longer reverses anything is left as a State without a state.
    auto drop = [](Change& change) {
        change.kind = ChangeKind::State;
        change.state.reset();
    };
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
        Change& change = *it;
        switch (change.kind) {
        case ChangeKind::State:
            if (Item* item = store.FindKept(change.item); item != nullptr && change.state) {
                change.state->SwapWith(*item);
                store.NoteText(*item);
            } else {
                drop(change);
            }
            break;
        case ChangeKind::Inserted:
            if (Item* item = InTree(store, change.item); item != nullptr && item->parent != nullptr) {
                change.kind = ChangeKind::Deleted;
                change.parent = item->parent->handle;
                change.previous = item->previous != nullptr ? item->previous->handle : 0;
                store.Detach(*item);
            } else {
                drop(change);
            }
            break;
        case ChangeKind::Deleted: {
            Item* item = store.FindKept(change.item);
            if (item == nullptr || !item->detached || item->parent != nullptr) {
                drop(change);
                break;
            }
            // Every later change is reversed by now, so the place it held is there again.
            Item* parent = InTree(store, change.parent);
            Item* after = change.previous != 0 ? InTree(store, change.previous) : nullptr;
            if (parent == nullptr ||
                (change.previous != 0 && (after == nullptr || after->parent != parent))) {
                store.FreeDetached(*item);
                drop(change);
                break;
            }
            store.Reattach(*item, *parent, after);
            change.kind = ChangeKind::Inserted;
            change.parent = change.previous = 0;
            break;
        }
        case ChangeKind::Flags:
            std::swap(outline.modified, change.modified);
            std::swap(outline.outlineMode, change.outlineMode);
            break;
        }
    }
    // What reverses the reversal, in the order it was done.
    std::reverse(changes.begin(), changes.end());
    changes.erase(std::remove_if(changes.begin(), changes.end(),
                                 [](const Change& change) {
                                     return change.kind == ChangeKind::State && !change.state;
                                 }),
                  changes.end());
}

void Forget(OutlineStore& store, ChangeRecord& record) {
    for (const Change& change : record.changes) {
        if (change.kind != ChangeKind::Deleted)
            continue;
        Item* item = store.FindKept(change.item);
        if (item != nullptr && item->detached && item->parent == nullptr)
            store.FreeDetached(*item);
    }
    record.changes.clear();
}

std::vector<ChangedItem> ChangedItems(const OutlineStore& store, const ChangeRecord& record) {
    std::vector<ChangedItem> items;
    std::unordered_map<uint32_t, std::size_t> at;
    for (const Change& change : record.changes) {
        if (change.kind == ChangeKind::Flags)
            continue;
        auto found = at.find(change.item);
        if (found == at.end()) {
            at.emplace(change.item, items.size());
            items.push_back({change.item, ItemChange::Changed});
            found = at.find(change.item);
        }
        if (change.kind == ChangeKind::Inserted)
            items[found->second].how = ItemChange::Inserted;
    }
    // Whatever happened to an item on the way, one that is not in the tree now went.
    for (ChangedItem& item : items)
        if (InTree(store, item.item) == nullptr)
            item.how = ItemChange::Deleted;
    return items;
}

namespace {

using HandleSet = std::unordered_set<uint32_t>;

// The items of the list that are in the tree and lie in no subtree of another of them:
// the tops of the subtrees a record inserted (or, reversed, deleted).
HandleSet Tops(const OutlineStore& store, const std::vector<uint32_t>& handles) {
    HandleSet inTree;
    for (uint32_t handle : handles)
        if (InTree(store, handle) != nullptr)
            inTree.insert(handle);
    HandleSet tops;
    for (uint32_t handle : inTree) {
        bool nested = false;
        for (Item* up = store.FindKept(handle)->parent; up != nullptr && !nested; up = up->parent)
            nested = inTree.count(up->handle) != 0;
        if (!nested)
            tops.insert(handle);
    }
    return tops;
}

bool Within(const Item& item, const HandleSet& tops) {
    for (const Item* up = &item; up != nullptr; up = up->parent)
        if (tops.count(up->handle) != 0)
            return true;
    return false;
}

// A place between the children of a parent that the record left alone: after the child
// `left` (0: before the first child).
using Place = std::pair<uint32_t, uint32_t>;
struct PlaceHash {
    std::size_t operator()(const Place& place) const {
        return std::hash<uint64_t>()((uint64_t{place.first} << 32) | place.second);
    }
};
using GapTexts = std::unordered_map<Place, std::string, PlaceHash>;

Place PlaceOf(const Item& item, const HandleSet& changed) {
    const Item* left = item.previous;
    while (left != nullptr && changed.count(left->handle) != 0)
        left = left->previous;
    return {item.parent->handle, left != nullptr ? left->handle : 0};
}

// The lines of the changed children at that place; a place that is not in the tree
// gives a text no outline writes, so that it never compares equal.
std::string GapText(const OutlineStore& store, const Place& place, const HandleSet& changed) {
    Item* parent = InTree(store, place.first);
    Item* left = place.second != 0 ? InTree(store, place.second) : nullptr;
    if (parent == nullptr || (place.second != 0 && (left == nullptr || left->parent != parent)))
        return std::string(1, '\0');
    std::string text;
    for (Item* node = left != nullptr ? left->next : parent->firstChild;
         node != nullptr && changed.count(node->handle) != 0; node = node->next)
        text += SaveSubtree(*node);
    return text;
}

} // namespace

// The outline's text is its items' lines in tree order.  Items are never moved, so
// the items that were there before the record and are there after it (the survivors)
// keep their order, and the text is unchanged exactly when each survivor writes its
// lines as before and, between each two neighbouring survivors, the subtrees the record
// deleted write what those it inserted write.
bool ChangesText(OutlineStore& store, Outline& outline, ChangeRecord& record) {
    std::vector<uint32_t> inserted, deleted;
    std::vector<std::pair<uint32_t, const ItemState*>> before;
    HandleSet stated;
    for (const Change& change : record.changes) {
        if (change.kind == ChangeKind::State && stated.insert(change.item).second)
            before.emplace_back(change.item, change.state.get());
        else if (change.kind == ChangeKind::Inserted)
            inserted.push_back(change.item);
        else if (change.kind == ChangeKind::Deleted)
            deleted.push_back(change.item);
    }
    HandleSet insertedTops = Tops(store, inserted);
    for (const auto& [handle, state] : before) {
        Item* item = InTree(store, handle);
        if (item != nullptr && !Within(*item, insertedTops) && !state->WritesAs(*item))
            return true;
    }
    if (inserted.empty() && deleted.empty())
        return false;

    GapTexts after, earlier;
    for (uint32_t handle : insertedTops) {
        Place place = PlaceOf(*store.FindKept(handle), insertedTops);
        if (after.count(place) == 0)
            after[place] = GapText(store, place, insertedTops);
    }
    std::vector<Place> earlierOnly;
    Reverse(store, outline, record);
    try {
        HandleSet deletedTops = Tops(store, deleted);
        for (const auto& gap : after)
            earlier[gap.first] = GapText(store, gap.first, deletedTops);
        for (uint32_t handle : deletedTops) {
            Place place = PlaceOf(*store.FindKept(handle), deletedTops);
            if (earlier.count(place) == 0) {
                earlier[place] = GapText(store, place, deletedTops);
                earlierOnly.push_back(place);
            }
        }
    } catch (...) {
        Reverse(store, outline, record); // the outline as it was, whatever happens
        throw;
    }
    Reverse(store, outline, record);
    for (const Place& place : earlierOnly)
        after[place] = GapText(store, place, insertedTops);
    for (const auto& gap : earlier)
        if (after[gap.first] != gap.second)
            return true;
    return false;
}

} // namespace mervik
