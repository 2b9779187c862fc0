// The DSITEMS text of a CICS Program Service: a count, then four
// blank-separated tokens per item (name, "IN" for an input, "STR" for a
// string, length).  Plain C++ without Windows, so that it is also built
// natively and fuzzed.
#pragma once

#include <string>

namespace cics {

// The blank-separated tokens of a DSITEMS value: runs of blanks count as one
// separator; tabs and line ends belong to the tokens.  Past the last token
// every token reads as empty.
class DataItemsText {
public:
    explicit DataItemsText(const char* text) : m_next(text != nullptr ? text : "") {}

    // True when no token is left.
    bool AtEnd();
    std::string Next();

private:
    void SkipBlanks();
    const char* m_next;
};

// A number token: leading white space, an optional sign, the digits up to the
// first other character; no digits read as 0, and a value beyond int stays at
// its limit.
int ReadNumber(const std::string& token);

// One item's record from its four tokens.
struct DataItemFields {
    std::string name;
    bool input = false;
    bool string = false;
    int length = 0;
};
DataItemFields ReadItemFields(DataItemsText& tokens);

} // namespace cics
