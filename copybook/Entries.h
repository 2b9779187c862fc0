// The data description entries of a copybook, each with the clauses that decide its
// data items; EXEC ... END-EXEC blocks are passed over, anything else is refused.
#pragma once

#include <string>
#include <vector>

#include "SourceTokens.h"

namespace copybook {

enum class Usage { Unstated, Display, Comp1, Comp2, Pointer, Index, Other };

struct Entry {
    int level = 0; // 1-49, 66, 77 or 88
    int line = 0;
    std::string name; // as written; empty when unnamed
    bool filler = false;
    bool hasPicture = false;
    std::string picture;
    Usage usage = Usage::Unstated;
    long long occurs = 1; // the most times it occurs
    std::string redefines;
};

// Throws Refusal for whatever is not a data description entry this reading knows.
std::vector<Entry> ReadEntries(const std::vector<Token>& tokens);

// A name as DSITEMS and the inputs compare it: upper case, '-' as '_'.
std::string NormalName(const std::string& name);

} // namespace copybook
