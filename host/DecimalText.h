// The decimal text in which the outline stores layout values: "." is the
// decimal point whatever the user's locale says, since the same outline is
// opened on machines with other regional settings (the C library's own number
// reading follows the locale and reads "1.5" as 1 where the separator is a
// comma).  Both sides read it: the module's kit and the outline library's
// design windows.
//
// Plain C++ (no Windows header), so the library's native core uses it too.
#pragma once

#include <charconv>
#include <cmath>
#include <cstring>

// The value of the text's leading number ("2.25\"" gives 2.25); blanks before
// it and a sign are allowed.  A text without a finite number gives 0.
inline double ReadDecimalText(const char* text) {
    if (text == nullptr)
        return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    if (!(*p >= '0' && *p <= '9') && *p != '.')
        return 0; // one sign only, and no words such as "inf"
    double value = 0;
    const char* end = p + std::strlen(p);
    if (std::from_chars(p, end, value, std::chars_format::general).ec != std::errc())
        return 0;
    if (!std::isfinite(value))
        return 0;
    return negative ? -value : value;
}

// Whether the text is a stored layout value, read strictly: blanks, an
// optional sign, digits with at most one '.' among them (at least one digit),
// an optional '"' and blanks, nothing else.  "0x2", "1e3", "inf", "nan", "1,5",
// "12abc" and an empty text are none: false, and value is left alone.
inline bool ReadPlainDecimal(const char* text, double& value) {
    if (text == nullptr)
        return false;
    const char* p = text;
    while (*p == ' ')
        ++p;
    if (*p == '-' || *p == '+')
        ++p;
    bool digit = false, point = false;
    for (;; ++p) {
        if (*p >= '0' && *p <= '9')
            digit = true;
        else if (*p == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digit)
        return false;
    if (*p == '"')
        ++p;
    while (*p == ' ')
        ++p;
    if (*p != '\0')
        return false;
    value = ReadDecimalText(text);
    return true;
}
