/*
 * Walks a DSITEMS text with a cursor that only moves forward and builds one item record from four
 * tokens. Past the end every token is empty, so a short text yields items with empty names, both
 * flags off and length 0.
 */
#include "DataItemsText.h"

#include <climits>
#include <cstdlib>

namespace cics {

void DataItemsText::SkipBlanks() {
    while (*m_next == ' ')
        ++m_next;
}

bool DataItemsText::AtEnd() {
    SkipBlanks();
    return *m_next == '\0';
}

std::string DataItemsText::Next() {
    SkipBlanks();
    const char* start = m_next;
    while (*m_next != '\0' && *m_next != ' ')
        ++m_next;
    return std::string(start, m_next);
}

int ReadNumber(const std::string& token) {
    // strtol saturates at long's limits; long is as wide as int on Windows, wider elsewhere.
    long value = std::strtol(token.c_str(), nullptr, 10);
    // For example, on a build with a 64-bit long, "99999999999" parses to 99999999999 and is
    // clamped to INT_MAX.
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int(value);
}

DataItemFields ReadItemFields(DataItemsText& tokens) {
    DataItemFields fields;
    fields.name = tokens.Next();
    fields.input = tokens.Next() == "IN";
    fields.string = tokens.Next() == "STR";
    fields.length = ReadNumber(tokens.Next());
    return fields;
}

} // namespace cics
