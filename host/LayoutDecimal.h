// The text form of a layout value (a position or size in inches) as the
// outline stores it: a plain decimal, optionally followed by a '"'.  The
// outline library and the module both read it here, so both sides agree on
// what a stored value means, whatever decimal separator the user's locale has:
// the C library's number reading follows the locale and would read "1.5" as 1
// where the separator is a comma.  (Values are written with the framework's
// "%f", which formats in the C locale.)
//
// Plain C++ without Windows headers, so the library's plain core may use it.
#pragma once

#include <cmath>

namespace layout {

// Blanks, an optional sign, digits with at most one '.' between or around them
// (at least one digit), an optional '"', blanks.  Anything else ("0x2", "1e3",
// "inf", "nan", "1,5", an empty text) is no layout value: false, value unchanged.
inline bool ReadDecimal(const char* text, double& value) {
    if (text == nullptr)
        return false;
    const char* p = text;
    while (*p == ' ')
        ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    // Up to 18 significant digits are kept exactly; later fraction digits are
    // below any pixel and are dropped, a longer whole part is refused.
    unsigned long long digits = 0;
    int kept = 0, decimals = 0;
    bool anyDigit = false, point = false;
    for (;; ++p) {
        if (*p >= '0' && *p <= '9') {
            anyDigit = true;
            if (kept < 18) {
                digits = digits * 10 + static_cast<unsigned>(*p - '0');
                if (digits != 0)
                    ++kept;
                if (point)
                    ++decimals;
            } else if (!point) {
                return false;
            }
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    if (*p == '"')
        ++p;
    while (*p == ' ')
        ++p;
    if (*p != '\0')
        return false;
    // Both operands are exact doubles, so the quotient is the nearest double.
    double read = static_cast<double>(digits) / std::pow(10.0, decimals);
    value = negative ? -read : read;
    return true;
}

} // namespace layout
