/*
 * Formats inches to the thousandth and strips trailing zeros: 2.0 gives "2.000", then "2.", then
 * 2".
 */
#include "OutlineInches.h"

#include <cstdio>

std::string OutlineInches(double inches) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", inches);
    std::string value(text);
    value.erase(value.find_last_not_of('0') + 1);
    if (value.back() == '.')
        value.pop_back();
    return value + "\"";
}
