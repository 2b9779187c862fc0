// The library's own API: whole outlines and what the library recorded.
#include <unordered_set>

#include "Item.h"
#include "KindTable.h"
#include "Library.h"
#include "OutlinePrinter.h"

namespace mervik {

uint32_t Library::OpenOutline(const std::string& name) { return outlines.Open(name); }

uint32_t Library::AddItem(uint32_t o, uint32_t parent, int itemKind, const char* text) {
    // Inserting after the parent's current last child makes the new item the last child.
    uint32_t item = InsertItem(o, parent, LastChild(o, parent), itemKind);
    if (item == 0 || text == nullptr)
        return item;
    // No item is left without the text it was asked for, refused or not stored.
    bool written = false;
    // If SetItemText throws, the half-made item is deleted before the exception is rethrown.
    try {
        written = SetItemText(o, item, text, LineCount(text));
    } catch (...) {
        DeleteItem(o, item);
        throw;
    }
    if (!written)
        DeleteItem(o, item);
    return written ? item : 0;
}

bool Library::SetCurrentOutline(uint32_t o) {
    if (outlines.FindOutline(o) == nullptr)
        return false;
    outlines.current = o;
    return true;
}

bool Library::SetItemProtected(uint32_t o, uint32_t i, bool isProtected) {
    Item* found = Find(o, i);
    if (found == nullptr)
        return false;
    // Recorded before the write, so an open change mark keeps the earlier protection state and can
    // restore it when reverted.
    BeforeChange(*found);
    found->isProtected = isProtected;
    return true;
}

uint32_t Library::FindItemByName(uint32_t o, const char* name) {
    Outline* open = outlines.FindOutline(o);
    if (open == nullptr || name == nullptr)
        return 0;
    const std::string wanted(name);
    // A name that contains a colon, an exclamation mark, a blank or a tab never matches, so the
    // call returns 0 without searching.
    if (wanted.find_first_of(":! \t") != std::string::npos)
        return 0;
    if (!wanted.empty()) {
        // The name index is built on first use and reused afterwards.
        if (!open->names.Built())
            open->names.Build(*open->root);
        std::unordered_set<uint32_t>* candidates = open->names.Candidates(wanted);
        if (candidates == nullptr)
            return 0;
        const Item* only = nullptr;
        // The candidate set is pruned while it is walked: an entry whose item is gone, or whose
        // text no longer names the wanted name, is erased, and erase returns the next position to
        // continue from.
        for (auto it = candidates->begin(); it != candidates->end();) {
            const Item* item = outlines.FindKept(*it);
            if (item == nullptr || !TextNames(item->text, wanted)) {
                it = candidates->erase(it); // went, or bears another name now
                continue;
            }
            // An item kept detached by a change record may come back with this name.
            if (!item->detached && item->kind != kind::Comment) {
                // A second live match means the hash set's order cannot decide which item comes
                // first, so the full walk in outline order decides instead.
                if (only != nullptr)
                    return FirstNamed(*open, wanted); // which comes first is the outline's order
                only = item;
            }
            ++it;
        }
        return only != nullptr ? only->handle : 0;
    }
    return FirstNamed(*open, wanted);
}

// In outline order, and no further than the first match.
uint32_t Library::FirstNamed(const Outline& open, const std::string& wanted) const {
    // A pre-order walk without a stack. It descends to the first child when there is one;
    // otherwise it climbs until it reaches a node that has a next sibling. Climbing back to the
    // root ends the walk, and the root itself is tested first.
    const Item* root = open.root;
    for (const Item* node = root; node != nullptr;) {
        if (node->kind != kind::Comment && TextNames(node->text, wanted))
            return node->handle;
        if (node->firstChild != nullptr) {
            node = node->firstChild;
            continue;
        }
        while (node != root && node->next == nullptr)
            node = node->parent;
        node = node == root ? nullptr : node->next;
    }
    return 0;
}

LoadResult Library::LoadOutlineText(const std::string& text, const std::string& name) {
    return LoadOutline(outlines, text, name);
}

LoadResult Library::LoadOutlineFileText(const std::string& bytes, const std::string& path) {
    return mervik::LoadOutlineFileText(outlines, bytes, path);
}

bool Library::OutlineText(uint32_t o, std::string& text) const {
    const Outline* open = outlines.FindOutline(o);
    if (open == nullptr)
        return false;
    text = SaveOutline(*open);
    return true;
}

bool Library::PropertyText(uint32_t o, uint32_t i, std::string& text) const {
    const Item* found = Find(o, i);
    if (found == nullptr)
        return false;
    text.clear();
    // The item's property lines are written with no indent and a bare LF after each line.
    SaveProperties(*found, "", "\n", text);
    return true;
}

bool Library::PrintedOutline(uint32_t o, std::string& text) const {
    const Outline* open = outlines.FindOutline(o);
    if (open == nullptr)
        return false;
    text = PrintOutline(*open);
    return true;
}

bool Library::MarkSaved(uint32_t o) {
    Outline* open = outlines.FindOutline(o);
    if (open == nullptr)
        return false;
    // The modified flag is noted first, so a change mark open now can restore the unsaved state.
    BeforeFlags(*open);
    open->modified = false;
    // The saved step recorded here is what AtSavedStep compares with when steps are later undone.
    open->history.MarkSaved();
    return true;
}

uint32_t Library::ItemModifiedFlags(uint32_t o, uint32_t i) const {
    const Item* found = Find(o, i);
    return found != nullptr ? found->modifiedFlags : 0;
}

void Library::SetExecuteAnswer(bool answer, uint32_t result) {
    run.answer = answer;
    run.result = result;
}

} // namespace mervik
