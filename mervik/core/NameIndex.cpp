/*
 * Maps each name to the handles of the items that bore it. Build clears the map and fills it by
 * one walk, then marks it built. Note only adds, and only after Build, so stale handles stay until
 * the next Build.
 */
#include "NameIndex.h"

#include "OutlineStore.h"

namespace mervik {

void NameIndex::Build(Item& root) {
    byName_.clear();
    WalkSubtree(root, [&](Item& each) { byName_[NameOfText(each.text)].insert(each.handle); });
    built_ = true;
}

void NameIndex::Note(const Item& item) {
    if (built_)
        byName_[NameOfText(item.text)].insert(item.handle);
}

std::unordered_set<uint32_t>* NameIndex::Candidates(const std::string& name) {
    auto found = byName_.find(name);
    return found != byName_.end() ? &found->second : nullptr;
}

} // namespace mervik
