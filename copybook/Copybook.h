// A Program Service's data items from the COBOL copybook of the program it calls: the
// copybook's data description entries read into the DSITEMS text (a count, then name,
// IN or OUT, STR or NUM and length per item) and into a preview of how each item came
// about.  Plain C++ without Windows: built into the designer and natively.
#pragma once

#include <string>
#include <vector>

namespace copybook {

struct DataItem {
    std::string name; // as DSITEMS gives it
    bool input = false;
    bool string = false;
    long long length = 0;
    std::string cobolName; // as the copybook writes it
    int line = 0;
};

struct SkippedEntry {
    std::string cobolName; // FILLER for a filler, empty for an unnamed entry
    int line = 0;
    std::string reason;
};

struct Reading {
    bool ok = false;
    std::string error; // when refused: "FILE:LINE: what was not understood"
    std::vector<DataItem> items;
    std::vector<SkippedEntry> skipped;
    std::string dsitems; // the DSITEMS text, without its terminating zero
};

// The longest DSITEMS text a named property holds, its terminating zero not counted.
constexpr std::size_t kMaxDataItemsText = 65534;

// Reads a copybook's text.  file names it in messages; inputs names the entries whose
// elementary items are inputs (case and '-'/'_' ignored).  Never throws.
Reading ReadCopybook(const std::string& text, const std::string& file,
                     const std::vector<std::string>& inputs);

} // namespace copybook
