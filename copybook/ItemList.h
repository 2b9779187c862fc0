// The data items a copybook's entries give, in file order: the tree the level numbers
// build, OCCURS spelled out, names made unique, inputs marked, and the DSITEMS text.
#pragma once

#include <vector>

#include "Copybook.h"
#include "Entries.h"

namespace copybook {

// Fills reading's items, skipped entries and DSITEMS text; throws Refusal.
void ListItems(const std::vector<Entry>& entries, const std::vector<std::string>& inputs,
               Reading& reading);

} // namespace copybook
