// The items of one outline by name, so that finding an item by its name costs what it
// finds, not the size of the outline.
//
// Built by one walk the first time it is asked; from then on every write of an item's
// text is noted in it.  It may hold more than is true (an item that went, or that no
// longer bears the name): the one who asks checks each candidate against the item as it
// is now, and lets go of those that fail.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Item.h"

namespace mervik {

class NameIndex {
public:
    bool Built() const { return built_; }
    // Every item of the tree under root, root included.
    void Build(Item& root);
    // The item's text was written: it is found by the name it names now.
    void Note(const Item& item);
    // The items that may bear the name, or null when none ever did since the index was built.
    std::unordered_set<uint32_t>* Candidates(const std::string& name);

private:
    bool built_ = false;
    std::unordered_map<std::string, std::unordered_set<uint32_t>> byName_;
};

} // namespace mervik
