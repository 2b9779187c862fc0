/*
 * Searches, compares and splices texts by reading their bytes directly. Cases builds, on first
 * use, what the system's case conversion makes of each single byte, and HasLeadBytes checks the
 * code page for lead bytes again only when the page changes. With lead bytes each call falls back
 * on CString's own methods; otherwise the scans and the comparison go through those tables.
 */
#include "KTextSearch.h"

#include <cstring>

#include "AfxCodePage.h"

namespace {

// What CharUpperBuffA and CharLowerBuffA make of each byte on its own, as
// MakeUpper and MakeLower apply them to every single-byte character.
struct CaseMaps {
    unsigned char upper[256];
    unsigned char lower[256];
};

const CaseMaps& Cases() {
    static const CaseMaps maps = [] {
        // Value-initialised, so entry 0 stays 0 in both tables and the loop from 1 never hands NUL
        // to the system; NUL thus maps to NUL, which is what ends the loop in EqualsIgnoringCase.
        CaseMaps made{};
        for (int byte = 1; byte < 256; ++byte) {
            char up = char(byte), low = char(byte);
            CharUpperBuffA(&up, 1);
            CharLowerBuffA(&low, 1);
            made.upper[byte] = static_cast<unsigned char>(up);
            made.lower[byte] = static_cast<unsigned char>(low);
        }
        return made;
    }();
    return maps;
}

// Whether the framework's code page has double-byte characters; asked of the
// system once per code page, since a test may change the page.
bool HasLeadBytes() {
    static UINT page = 0;
    static bool leads = false;
    UINT current = AfxGetAnsiCodePage();
    if (current != page) {
        leads = false;
        for (int byte = 1; byte < 256 && !leads; ++byte)
            leads = IsDBCSLeadByteEx(current, BYTE(byte)) != FALSE;
        page = current;
    }
    return leads;
}

int FindBytes(const char* text, int length, const char* pattern, int patternLength) {
    // end is one past the last position a match can start at: length 5 with a pattern of 2 gives
    // starts 0 to 3. memchr jumps to each candidate first byte and memcmp checks the rest.
    const char* end = text + length - patternLength + 1;
    for (const char* at = text; at < end;) {
        at = static_cast<const char*>(std::memchr(at, pattern[0], size_t(end - at)));
        if (at == nullptr)
            return -1;
        if (std::memcmp(at + 1, pattern + 1, size_t(patternLength - 1)) == 0)
            return int(at - text);
        ++at;
    }
    return -1;
}

int FindMapped(const char* text, int length, const char* pattern, int patternLength,
               const unsigned char* map) {
    const unsigned char* t = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pattern);
    // Only the text bytes pass through map; the pattern bytes are compared as they are. With the
    // upper table, text "abc" and pattern "BC" fail at 0 ('A' is not 'B') and match at 1.
    for (int at = 0; at + patternLength <= length; ++at) {
        if (map[t[at]] != p[0])
            continue;
        int k = 1;
        while (k < patternLength && map[t[at + k]] == p[k])
            ++k;
        if (k == patternLength)
            return at;
    }
    return -1;
}

} // namespace

int FindPattern(const CString& text, const CString& pattern, BOOL upperCase) {
    return FindPattern(text, text.GetLength(), pattern, upperCase);
}

int FindPattern(const char* text, int length, const CString& pattern, BOOL upperCase) {
    if (HasLeadBytes()) {
        CString searched(text, length);
        if (upperCase)
            searched.MakeUpper();
        return searched.Find(pattern);
    }
    int patternLength = pattern.GetLength();
    // These two checks leave both scans a pattern of at least one byte that fits in the text,
    // which their first-byte test and end bounds assume.
    if (patternLength == 0)
        return 0;
    if (patternLength > length)
        return -1;
    if (!upperCase)
        return FindBytes(text, length, pattern, patternLength);
    return FindMapped(text, length, pattern, patternLength, Cases().upper);
}

BOOL EqualsIgnoringCase(const CString& text, const CString& other) {
    if (HasLeadBytes())
        return text.CompareNoCase(other) == 0;
    // strcmp over the lower-cased copies, without the copies.
    const unsigned char* lower = Cases().lower;
    const unsigned char* a = reinterpret_cast<const unsigned char*>(static_cast<const char*>(text));
    const unsigned char* b = reinterpret_cast<const unsigned char*>(static_cast<const char*>(other));
    for (;; ++a, ++b) {
        // Stops at the first differing mapped byte, or when both reach NUL together.
        unsigned char x = lower[*a], y = lower[*b];
        if (x != y)
            return FALSE;
        if (x == 0)
            return TRUE;
    }
}

void ReplaceAt(CString& text, int pos, int count, const CString& replacement) {
    int length = text.GetLength();
    int added = replacement.GetLength();
    int result = length - count + added;
    // Room for the longer of the old and new lengths, so the moved tail fits either way.
    char* buffer = text.GetBuffer(result > length ? result : length);
    // The tail moves before the replacement is copied in, and by memmove since the two ranges can
    // overlap: "abcdef", pos 1, count 2 and "XYZ" move "def" to offset 4, then give "aXYZdef" of
    // length 7.
    std::memmove(buffer + pos + added, buffer + pos + count, size_t(length - pos - count));
    std::memcpy(buffer + pos, static_cast<const char*>(replacement), size_t(added));
    text.ReleaseBuffer(result);
}
