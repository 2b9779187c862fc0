// The DSITEMS reading: any text yields tokens without blanks, in order, and a
// reader that reaches its end stays there.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DataItemsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    cics::DataItemsText tokens(text.c_str()); // up to the first NUL, as stored texts are read
    std::size_t consumed = 0, length = std::strlen(text.c_str());
    if (!tokens.AtEnd()) {
        int count = cics::ReadNumber(tokens.Next());
        for (int i = 0; i < count && i < 256; ++i) { // past its tokens every item reads empty
            cics::DataItemFields fields = cics::ReadItemFields(tokens);
            consumed += fields.name.size();
            if (fields.name.find(' ') != std::string::npos || consumed > length)
                std::abort();
        }
    }
    while (!tokens.AtEnd())
        if (tokens.Next().empty())
            std::abort(); // a reader that is not at its end has a token to give
    if (!tokens.Next().empty())
        std::abort();
    return 0;
}
