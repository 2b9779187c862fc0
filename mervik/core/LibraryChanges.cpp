// The library's change records: marks, steps, undo, and what a record touched.
#include "Library.h"
#include "OutlineFile.h"

namespace mervik {

void Library::BeforeChange(Item& item) {
    Outline& outline = OutlineOf(item);
    // With no mark open nothing is noted, and the change is made unrecorded.
    if (!outline.history.Recording())
        return;
    BeforeFlags(outline);
    outline.history.NoteState(item);
}

void Library::BeforeFlags(Outline& outline) {
    outline.history.NoteFlags(outline.modified, outline.outlineMode, outline.flagsRecordedIn);
}

uint32_t Library::MarkChanges(uint32_t o) {
    Outline* outline = outlines.FindOutline(o);
    // nextMark_ only counts up. Once it wraps to 0 after the largest mark has been handed out,
    // every later call returns 0, so a mark number is never reused and 0 keeps meaning "refused".
    if (outline == nullptr || nextMark_ == 0)
        return 0; // the marks are spent: none is ever given twice
    uint32_t mark = nextMark_++;
    outline->history.Open(mark);
    return mark;
}

bool Library::KeepChanges(uint32_t o, uint32_t mark, bool asStep) {
    Outline* outline = outlines.FindOutline(o);
    // Only the innermost open mark can be ended; an outer mark is refused while an inner one is
    // still open.
    if (outline == nullptr || mark == 0 || !outline->history.IsInnermost(mark))
        return false;
    ChangeHistory& history = outline->history;
    ChangeRecord record = history.PopOpen();
    // While an outer mark is still recording, or when no step is asked for, the changes join the
    // latest record; when there is nothing to join, the record is let go of.
    if (history.Recording() || !asStep) {
        if (!history.JoinLatest(record))
            Forget(outlines, record);
        return true;
    }
    history.PushStep(std::move(record));
    return true;
}

bool Library::RevertChanges(uint32_t o, uint32_t mark, ChangeRecord& undone) {
    Outline* outline = outlines.FindOutline(o);
    if (outline == nullptr || mark == 0)
        return false;
    ChangeHistory& history = outline->history;
    bool open = history.IsInnermost(mark);
    if (!open && !history.IsNewestStep(mark))
        return false;
    // An open mark takes precedence over a step that has the same number.
    undone = open ? history.PopOpen() : history.PopStep();
    Reverse(outlines, *outline, undone);
    // The outline is its file again only when undoing came back to the step it was saved at.
    if (!open)
        outline->modified = !history.AtSavedStep();
    return true;
}

void Library::ForgetChanges(uint32_t o, ChangeRecord& undone) {
    if (outlines.FindOutline(o) != nullptr)
        Forget(outlines, undone);
}

int Library::TextChanged(uint32_t o, uint32_t mark) {
    Outline* outline = outlines.FindOutline(o);
    if (outline == nullptr || mark == 0)
        return -1;
    ChangeHistory& history = outline->history;
    // Only the innermost open mark, or the newest step, is accepted here; any older mark gives -1.
    ChangeRecord* record = history.IsInnermost(mark)   ? history.FindOpen(mark)
                           : history.IsNewestStep(mark) ? history.FindStep(mark)
                                                        : nullptr;
    if (record == nullptr)
        return -1;
    return ChangesText(outlines, *outline, *record) ? 1 : 0;
}

bool Library::ChangedItemsOf(uint32_t o, uint32_t mark, std::vector<ChangedItem>& items) {
    Outline* outline = outlines.FindOutline(o);
    if (outline == nullptr || mark == 0)
        return false;
    // Unlike TextChanged, this accepts any open mark or any kept step, not only the innermost or
    // the newest.
    ChangeRecord* record = outline->history.FindOpen(mark);
    if (record == nullptr)
        record = outline->history.FindStep(mark);
    if (record == nullptr)
        return false;
    items = ChangedItemsOf(o, *record);
    return true;
}

// The outline handle is unused; the record alone determines the items.
std::vector<ChangedItem> Library::ChangedItemsOf(uint32_t, const ChangeRecord& record) const {
    return ChangedItems(outlines, record);
}

bool Library::TextBefore(uint32_t o, uint32_t mark, std::string& text) {
    Outline* outline = outlines.FindOutline(o);
    if (outline == nullptr || mark == 0)
        return false;
    // DownTo lists the records newest first, so the loop below undoes the changes in reverse order
    // of their making.
    std::vector<ChangeRecord*> latestFirst = outline->history.DownTo(mark);
    if (latestFirst.empty())
        return false;
    for (ChangeRecord* record : latestFirst)
        Reverse(outlines, *outline, *record);
    // Whatever happens while reading, the records are done again: the outline is as it was.
    auto doAgain = [&] {
        // The records are applied again, oldest first, which restores the outline; this runs after
        // the text is read and also if reading throws.
        for (std::size_t i = latestFirst.size(); i-- > 0;)
            Reverse(outlines, *outline, *latestFirst[i]);
    };
    try {
        text = SaveOutline(*outline);
    } catch (...) {
        doAgain();
        throw;
    }
    doAgain();
    return true;
}

} // namespace mervik
