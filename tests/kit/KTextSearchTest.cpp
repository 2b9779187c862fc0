// The filters' searches against what the framework string answers when the
// text is copied, case-changed and searched: the same positions, byte for byte.
#include <string>

#include "AfxCodePage.h"
#include "CString.h"
#include "KTextSearch.h"
#include "gtest/gtest.h"

namespace {

// What the filters did before: search a copy, upper-cased when the case is ignored.
int FindInCopy(const CString& text, const CString& pattern, BOOL upperCase) {
    // Searches a copy so the caller's text stays as it is. Only the text is upper-cased, never the
    // pattern, so a lower-case pattern is not found when upperCase is TRUE.
    CString searched = text;
    if (upperCase)
        searched.MakeUpper();
    return searched.Find(pattern);
}

// Every byte value in a text and as a pattern, in each case form.
void ExpectEveryByteAnswersAsTheCopy() {
    // Byte 0 is skipped because it would end the C string early.
    for (int byte = 1; byte < 256; ++byte) {
        const char ch = char(byte);
        // The byte appears twice, so a match must report the first position. For 'c' the text is
        // "abccdc" and "c" is found at 2.
        CString text = CString("ab") + ch + "cd" + ch;
        CString upper = CString(ch);
        upper.MakeUpper();
        CString lower = CString(ch);
        lower.MakeLower();
        // Patterns include the byte in each case form and with neighbours before and after it.
        // "zz" plus the byte never occurs, so both searches must give -1.
        const CString patterns[] = {CString(ch), upper, lower, upper + "CD", CString(ch) + "cd",
                                    "B" + upper, CString("zz") + ch};
        for (const CString& pattern : patterns)
            for (BOOL upperCase : {FALSE, TRUE})
                ASSERT_EQ(FindInCopy(text, pattern, upperCase), FindPattern(text, pattern, upperCase))
                    << "byte " << byte << " pattern " << static_cast<const char*>(pattern)
                    << " upper " << upperCase;
        // The byte is compared with its own case forms and with the next byte, which wraps from
        // 255 to 1 to avoid 0.
        for (const CString& other : {upper, lower, CString(char(byte == 255 ? 1 : byte + 1))})
            ASSERT_EQ(CString(ch).CompareNoCase(other) == 0,
                      EqualsIgnoringCase(CString(ch), other) != FALSE)
                << "byte " << byte;
    }
}

TEST(KitTextSearch, EveryByteIsFoundAndComparedAsInACaseChangedCopy) {
    ExpectEveryByteAnswersAsTheCopy();
    // Edge cases: a match at the start of a longer word, an empty text, an empty pattern, a
    // pattern longer than the text, a partial match that must restart one byte later ("aab" in
    // "aaab" is at 1), and a pattern found only after upper-casing.
    const struct {
        const char* text;
        const char* pattern;
    } cases[] = {
        {"Set m_hWndSource = cics1", "cics1"}, {"cics10", "cics1"}, {"", "x"}, {"abc", ""},
        {"abc", "abcd"}, {"aaab", "aab"}, {"ShowCount('nCount')", "NCOUNT"},
    };
    for (const auto& c : cases)
        for (BOOL upperCase : {FALSE, TRUE})
            EXPECT_EQ(FindInCopy(c.text, c.pattern, upperCase),
                      FindPattern(c.text, c.pattern, upperCase))
                << c.text << " / " << c.pattern;
    // Equality needs the whole length to match: a prefix is not equal, but two empty strings are.
    EXPECT_TRUE(EqualsIgnoringCase("dfCustNo", "DFCUSTNO"));
    EXPECT_FALSE(EqualsIgnoringCase("dfCustNo", "DFCUSTN"));
    EXPECT_FALSE(EqualsIgnoringCase("", "x"));
    EXPECT_TRUE(EqualsIgnoringCase("", ""));
}

// Under Shift-JIS a trail byte may look like a letter or a backslash: it is
// never matched on its own, with or without case.
TEST(KitTextSearch, DoubleByteCharactersStayWhole) {
    // 0x95 must be a lead byte under code page 932; without that, the cases below would test
    // nothing about double-byte text.
    ASSERT_TRUE(IsDBCSLeadByteEx(932, 0x95)) << "code page 932 is not available";
    // The framework's code page is switched for this test and set back to 0 at its end.
    AfxSetAnsiCodePage(932);
    const struct {
        const char* text;
        const char* pattern;
    } cases[] = {
        {"a\x95\x5C\\b", "\\"},  {"a\x82\x61z", "A"}, {"a\x82\x61z", "\x82\x61"},
        {"x\x82\x61" "a", "A"}, {"\x95\x5C", "\\"},
    };
    for (const auto& c : cases)
        for (BOOL upperCase : {FALSE, TRUE})
            EXPECT_EQ(FindInCopy(c.text, c.pattern, upperCase),
                      FindPattern(c.text, c.pattern, upperCase))
                << c.pattern << " upper " << upperCase;
    // Here 0x5C is the trail byte of a two-byte character, so the pattern is not found.
    EXPECT_EQ(-1, FindPattern("\x95\x5C", "\\", FALSE));
    // The literal is split so that the following "a" is not read as part of the \x61 escape. The
    // text is x, then a two-byte character at 1 and 2, then a at 3, so the upper-cased search
    // finds 3 and not the trail byte at 2.
    EXPECT_EQ(3, FindPattern("x\x82\x61" "a", "A", TRUE));
    EXPECT_TRUE(EqualsIgnoringCase("a\x82\x61z", "A\x82\x61Z"));
    // Trail bytes are not case-folded: characters whose trail bytes differ only in case are not
    // equal.
    EXPECT_FALSE(EqualsIgnoringCase("a\x82\x61z", "a\x82\x41z"));
    AfxSetAnsiCodePage(0);
}

TEST(KitTextSearch, ReplaceAtSplicesInThePlaceOfTheBytes) {
    const struct {
        const char* text;
        int pos, count;
        const char* replacement;
        const char* after;
    } cases[] = {
        {"Set m_hWndSource = cics1", 19, 5, "cics2", "Set m_hWndSource = cics2"},
        {"pb1Invoke_cics1", 10, 5, "cics12", "pb1Invoke_cics12"},
        {"cics10", 0, 5, "tx", "tx0"},
        {"abc", 3, 0, "def", "abcdef"},
        {"abc", 0, 3, "", ""},
    };
    for (const auto& c : cases) {
        CString text = c.text;
        // Removes count bytes at pos and puts the replacement there, whatever its length. "cics10"
        // with pos 0 and count 5 keeps the trailing 0 and gives "tx0"; pos at the end with count 0
        // appends; count over the whole text with an empty replacement empties it.
        ReplaceAt(text, c.pos, c.count, c.replacement);
        EXPECT_STREQ(c.after, text) << c.text;
        // The length is checked as well, so the stored length must follow the splice and not only
        // the terminated text.
        EXPECT_EQ(int(std::string(c.after).size()), text.GetLength()) << c.text;
    }
}

} // namespace
