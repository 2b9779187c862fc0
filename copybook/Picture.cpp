/*
 * Turns a PICTURE string into what it shows: text or a number, and how many characters that takes.
 * Symbols expands repetitions into counted symbols and refuses unknown symbols, bad counts and
 * pictures over the position limit. ReadPicture then sorts each symbol by kind. Any alphanumeric
 * or editing symbol makes the result a string as wide as its printed positions. Otherwise the
 * result is a number as wide as its digits, plus one for a sign and one for a point.
 */
#include "Picture.h"

#include <string>
#include <vector>

#include "Refusal.h"

namespace copybook {

namespace {

// The most character positions a picture may take; it is checked again after sign and point are
// added.
constexpr long long kMostPositions = 999999999;

// The symbols of a picture, repetitions expanded as counts: "X(3)9" is X three times, 9 once.
struct Symbol {
    std::string text; // upper case; CR and DB are two letters
    long long count;
};

std::vector<Symbol> Symbols(const std::string& picture, int line) {
    static const std::string single = "AXGN9SVPZ*+-.,B0/$";
    std::vector<Symbol> symbols;
    long long total = 0;
    for (std::size_t i = 0; i < picture.size();) {
        char c = picture[i];
        // Only ASCII letters are upper-cased, so the symbol table and the CR/DB test can compare
        // upper case alone.
        char upper = char(c >= 'a' && c <= 'z' ? c - 32 : c);
        char after = i + 1 < picture.size() ? picture[i + 1] : '\0';
        char upperAfter = char(after >= 'a' && after <= 'z' ? after - 32 : after);
        // A count repeats the symbol just before it, which was already counted once, so it adds
        // count minus one: "X(3)" gives X with count 1, then 2 more, for 3. It is refused when
        // there is no symbol before it, no closing parenthesis, no digits, more than nine digits
        // (this keeps stoll in range), a non-digit, or zero.
        if (upper == '(') {
            std::size_t close = picture.find(')', i);
            std::string digits = close == std::string::npos ? "" : picture.substr(i + 1, close - i - 1);
            if (symbols.empty() || digits.empty() || digits.size() > 9 ||
                digits.find_first_not_of("0123456789") != std::string::npos ||
                std::stoll(digits) == 0)
                throw Refusal(line, "PICTURE " + Quoted(picture) +
                                        ": a repetition is a symbol, then a count in parentheses");
            long long more = std::stoll(digits) - 1;
            symbols.back().count += more;
            total += more;
            i = close + 1;
        } else if ((upper == 'C' && upperAfter == 'R') || (upper == 'D' && upperAfter == 'B')) {
            symbols.push_back({std::string(1, upper) + upperAfter, 1});
            ++total;
            i += 2;
        } else if (single.find(upper) != std::string::npos) {
            symbols.push_back({std::string(1, upper), 1});
            ++total;
            ++i;
        } else {
            throw Refusal(line, "PICTURE " + Quoted(picture) + ": the symbol " +
                                    Quoted(std::string(1, c)) + " is not understood");
        }
        // Tested after every symbol, so a long picture is refused as soon as its running total
        // passes the limit.
        if (total > kMostPositions)
            throw Refusal(line, "PICTURE " + Quoted(picture) + " is too long");
    }
    return symbols;
}

} // namespace

Shown ReadPicture(const std::string& picture, int line) {
    std::vector<Symbol> symbols = Symbols(picture, line);
    bool text = false, edited = false;
    long long digits = 0, positions = 0;
    bool sign = false, point = false;
    // P counts as a digit but, like S and V, takes no printed position; every symbol outside the
    // text, digit, sign and point cases is an editing symbol.
    for (const Symbol& symbol : symbols) {
        const std::string& s = symbol.text;
        if (s == "A" || s == "X" || s == "G" || s == "N")
            text = true;
        else if (s == "9" || s == "P")
            digits += symbol.count;
        else if (s == "S")
            sign = true;
        else if (s == "V")
            point = true;
        else
            edited = true;
        // S, V and P take no position of their own; CR and DB take two.
        if (s != "S" && s != "V" && s != "P")
            positions += symbol.count * (s.size() == 2 ? 2 : 1);
    }
    // A picture made only of S and V (for example "SV") has nothing to show, so it is refused.
    if (!text && !edited && digits == 0)
        throw Refusal(line, "PICTURE " + Quoted(picture) + " has no digit position");
    // "S9(5)V99" is numeric: 7 digits plus sign plus point gives length 9. "ZZ9.99CR" is edited:
    // Z, Z, 9, '.', 9, 9 take 6 positions and CR takes 2, so the string length is 8.
    Shown shown = text || edited ? Shown{true, positions}
                                 : Shown{false, digits + (sign ? 1 : 0) + (point ? 1 : 0)};
    if (shown.length > kMostPositions)
        throw Refusal(line, "PICTURE " + Quoted(picture) + " is too long");
    return shown;
}

} // namespace copybook
