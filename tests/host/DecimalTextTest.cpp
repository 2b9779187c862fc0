// The decimal text of layout values: "." is the decimal point in every locale.
#include <gtest/gtest.h>

#include <clocale>

#include "DecimalText.h"

namespace {

TEST(DecimalText, TheLeadingNumberWithAPoint) {
    struct Case {
        const char* text;
        double value;
    };
    // A comma-decimal locale, so reading "." is checked where the C library would not read it; the
    // cases still run if the locale is missing.
    bool comma = std::setlocale(LC_ALL, "German_Germany.1252") != nullptr;
    EXPECT_TRUE(comma) << "read under a locale whose decimal separator is a comma";
    // "1,5" stops at the comma and reads 1; overflow, infinities and NaN all read 0.
    for (Case c : {Case{"1.5", 1.5}, Case{"2.25\"", 2.25}, Case{"  -0.75 inches", -0.75},
                   Case{"+3", 3}, Case{".5", 0.5}, Case{"1,5", 1}, Case{"12abc", 12},
                   Case{"abc", 0}, Case{"", 0}, Case{nullptr, 0}, Case{"--1", 0},
                   Case{"1e999", 0}, Case{"inf", 0}, Case{"nan", 0}})
        EXPECT_EQ(c.value, ReadDecimalText(c.text)) << (c.text ? c.text : "null");
    // Back to "C" for later tests.
    std::setlocale(LC_ALL, "C");
}

} // namespace
