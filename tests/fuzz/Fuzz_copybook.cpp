// The copybook reading: any text reads or is refused with a message that names the
// file; what it reads is a DSITEMS text that fits a named property and that the
// module's own reading of DSITEMS gives back item for item.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Copybook.h"
#include "DataItemsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // The first line's second half names inputs, so that marking them is reached too.
    std::vector<std::string> inputs;
    if (size > 0 && data[0] == '#')
        inputs = {text.substr(1, text.find('\n') == std::string::npos ? 0 : text.find('\n') - 1),
                  "A", "B-C"};
    copybook::Reading reading = copybook::ReadCopybook(text, "fuzz.cpy", inputs);
    if (!reading.ok) {
        if (reading.error.rfind("fuzz.cpy: ", 0) != 0 && reading.error.rfind("fuzz.cpy:", 0) != 0)
            std::abort();
        if (reading.error.size() <= std::string("fuzz.cpy: ").size() || !reading.items.empty())
            std::abort();
        return 0;
    }
    if (reading.items.empty() || reading.dsitems.size() > copybook::kMaxDataItemsText)
        std::abort();
    cics::DataItemsText tokens(reading.dsitems.c_str());
    if (cics::ReadNumber(tokens.Next()) != int(reading.items.size()))
        std::abort();
    for (const copybook::DataItem& item : reading.items) {
        cics::DataItemFields fields = cics::ReadItemFields(tokens);
        if (fields.name != item.name || fields.input != item.input ||
            fields.string != item.string || fields.length != item.length || item.length <= 0)
            std::abort();
    }
    if (!tokens.AtEnd())
        std::abort();
    return 0;
}
