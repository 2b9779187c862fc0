/*
 * Holds one outline's undo records in two stacks: open_ for marks still open, innermost last, and
 * steps_ for ended marks, oldest first. The Note calls append a Change to the innermost open mark
 * only. NoteState and NoteFlags skip once the stamp they are given carries that mark's id, so each
 * item's state and the flags are kept once per mark. PopOpen, PushStep and JoinLatest move records
 * between the stacks, while DownTo and All hand out pointers latest first. Those pointers stay
 * valid only until either vector next grows or shrinks.
 */
#include "ChangeHistory.h"

#include "Item.h"

namespace mervik {

void ChangeHistory::NoteState(Item& item) {
    // An item the mark inserted goes whole when the mark is reversed: no state to keep.
    if (open_.empty() || item.recordedIn == open_.back().id || item.insertedIn == open_.back().id)
        return;
    Change change;
    change.kind = ChangeKind::State;
    change.item = item.handle;
    change.state = ItemState::Of(item);
    open_.back().changes.push_back(std::move(change));
    // Stamping the item makes later changes under this mark skip it: with mark 5 open, a first
    // edit records the old text and sets 5, and a second edit returns early.
    item.recordedIn = open_.back().id;
}

void ChangeHistory::NoteInserted(Item& item) {
    if (open_.empty())
        return;
    Change change;
    change.kind = ChangeKind::Inserted;
    change.item = item.handle;
    open_.back().changes.push_back(std::move(change));
}

void ChangeHistory::NoteDeleted(Item& item) {
    if (open_.empty())
        return;
    Change change;
    change.kind = ChangeKind::Deleted;
    change.item = item.handle;
    // Handles, not pointers, name the old place; a previous of 0 means the item was its parent's
    // first child.
    change.parent = item.parent != nullptr ? item.parent->handle : 0;
    change.previous = item.previous != nullptr ? item.previous->handle : 0;
    open_.back().changes.push_back(std::move(change));
}

void ChangeHistory::NoteFlags(bool modified, bool outlineMode, uint32_t& recordedIn) {
    if (open_.empty() || recordedIn == open_.back().id)
        return;
    Change change;
    change.kind = ChangeKind::Flags;
    change.modified = modified;
    change.outlineMode = outlineMode;
    open_.back().changes.push_back(std::move(change));
    recordedIn = open_.back().id;
}

ChangeRecord* ChangeHistory::FindOpen(uint32_t id) {
    for (ChangeRecord& record : open_)
        if (record.id == id)
            return &record;
    return nullptr;
}

ChangeRecord* ChangeHistory::FindStep(uint32_t id) {
    for (ChangeRecord& record : steps_)
        if (record.id == id)
            return &record;
    return nullptr;
}

// Open marks are searched before steps, each newest first: with open ids 7 then 9 and steps 3 then
// 4, DownTo(4) gives 9, 7, 4.
std::vector<ChangeRecord*> ChangeHistory::DownTo(uint32_t id) {
    std::vector<ChangeRecord*> latestFirst;
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        latestFirst.push_back(&*it);
        if (it->id == id)
            return latestFirst;
    }
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        latestFirst.push_back(&*it);
        if (it->id == id)
            return latestFirst;
    }
    return {};
}

// Requires an open mark; back() on an empty vector is undefined.
ChangeRecord ChangeHistory::PopOpen() {
    ChangeRecord record = std::move(open_.back());
    open_.pop_back();
    return record;
}

ChangeRecord ChangeHistory::PopStep() {
    ChangeRecord record = std::move(steps_.back());
    steps_.pop_back();
    return record;
}

bool ChangeHistory::JoinLatest(ChangeRecord& record) {
    ChangeRecord* latest = !open_.empty()    ? &open_.back()
                           : !steps_.empty() ? &steps_.back()
                                             : nullptr;
    if (latest == nullptr)
        return false;
    for (Change& change : record.changes)
        latest->changes.push_back(std::move(change));
    // Clearing drops the moved-from entries, so the record keeps only its id.
    record.changes.clear();
    return true;
}

void ChangeHistory::MarkSaved() {
    // Saving inside an open mark leaves the saved step unknown, so AtSavedStep stays false until
    // the next MarkSaved.
    savedKnown_ = open_.empty();
    savedStep_ = steps_.empty() ? 0 : steps_.back().id;
}

bool ChangeHistory::AtSavedStep() const {
    return savedKnown_ && savedStep_ == (steps_.empty() ? 0 : steps_.back().id);
}

std::vector<ChangeRecord*> ChangeHistory::All() {
    std::vector<ChangeRecord*> all;
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        all.push_back(&*it);
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
        all.push_back(&*it);
    return all;
}

std::size_t ChangeHistory::RecordedChanges() const {
    std::size_t changes = 0;
    for (const ChangeRecord& record : open_)
        changes += record.changes.size();
    for (const ChangeRecord& record : steps_)
        changes += record.changes.size();
    return changes;
}

} // namespace mervik
