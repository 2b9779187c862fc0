// The change records of one outline: the marks set on it, innermost last, each
// recording what the changes since it need to be reversed; and the steps kept (marks
// ended as steps), oldest first, which can be reversed newest first (undo).
//
// Marks nest: changes go to the innermost open mark; ending an inner mark hands its
// changes to the mark around it.  Without an open mark nothing is recorded and a
// deleted item is freed at once.
#pragma once

#include <cstdint>
#include <vector>

#include "ChangeRecord.h"

namespace mervik {

struct Item;

class ChangeHistory {
public:
    bool Recording() const { return !open_.empty(); }
    // The innermost open mark, or 0.
    uint32_t Current() const { return open_.empty() ? 0 : open_.back().id; }
    void Open(uint32_t id) { open_.push_back(ChangeRecord{id, {}}); }

    // Called before each change, while a mark is open.  An item's state and the
    // outline's flags are recorded once per mark, before its first change.
    void NoteState(Item& item);
    void NoteInserted(Item& item);
    void NoteDeleted(Item& item);
    void NoteFlags(bool modified, bool outlineMode, uint32_t& recordedIn);

    // The open mark or kept step of that id, or null.
    ChangeRecord* FindOpen(uint32_t id);
    ChangeRecord* FindStep(uint32_t id);
    bool IsInnermost(uint32_t id) const { return !open_.empty() && open_.back().id == id; }
    bool IsNewestStep(uint32_t id) const {
        return open_.empty() && !steps_.empty() && steps_.back().id == id;
    }
    // Every record from the latest down to the one of that id (inclusive), latest
    // first; empty when the id is neither open nor kept.
    std::vector<ChangeRecord*> DownTo(uint32_t id);

    // Takes the innermost open mark out of the list.
    ChangeRecord PopOpen();
    ChangeRecord PopStep();
    void PushOpen(ChangeRecord record) { open_.push_back(std::move(record)); }
    void PushStep(ChangeRecord record) { steps_.push_back(std::move(record)); }
    // Appends a record's changes to the innermost open mark, else to the newest step;
    // false when there is neither.
    bool JoinLatest(ChangeRecord& record);

    // The outline was saved as it is now: with the steps kept so far.
    void MarkSaved();
    // Whether the steps kept now are those the outline had when it was last saved.
    bool AtSavedStep() const;

    // Every record, for forgetting them all (the outline closes).
    std::vector<ChangeRecord*> All();
    // How many changes the open marks and the steps hold: what their memory follows.
    std::size_t RecordedChanges() const;

private:
    std::vector<ChangeRecord> open_;
    std::vector<ChangeRecord> steps_;
    bool savedKnown_ = true; // a loaded outline is its file, with no step
    uint32_t savedStep_ = 0; // the newest step at that save (0: none)
};

} // namespace mervik
