/*
 * Turns the copybook's token stream into data description entries. ReadEntries splits the tokens
 * at periods, passes over EXEC ... END-EXEC blocks, and refuses COPY and anything without a level
 * number. Each period-ended span goes to an EntryReader, which takes the level number and an
 * optional name, then consumes clauses one by one. The reader records only what decides storage
 * (PICTURE, usage, the OCCURS count, REDEFINES) and checks the grammar of the other clauses
 * without keeping them. Anything it does not know raises a Refusal carrying the token's line.
 */
#include "Entries.h"

#include <set>

#include "Refusal.h"

namespace copybook {

namespace {

// ASCII-only upper casing: a lower-case letter moves down by 32 to its capital, and every other
// byte, including non-ASCII ones, is kept.
std::string Upper(std::string word) {
    for (char& c : word)
        c = char(c >= 'a' && c <= 'z' ? c - 32 : c);
    return word;
}

// A usage word may stand alone as a clause, as in "PIC 9(4) COMP", or follow USAGE; this one set
// serves both cases and also Keyword.
const std::set<std::string>& UsageWords() {
    static const std::set<std::string> words = {
        "DISPLAY", "COMP", "COMPUTATIONAL", "COMP-1", "COMP-2", "COMP-3", "COMP-4", "COMP-5",
        "COMPUTATIONAL-1", "COMPUTATIONAL-2", "COMPUTATIONAL-3", "COMPUTATIONAL-4",
        "COMPUTATIONAL-5", "BINARY", "PACKED-DECIMAL", "POINTER", "INDEX", "NATIONAL",
        "DISPLAY-1"};
    return words;
}

// The words that begin a clause (or a part of OCCURS): a name never is one of them.
bool Keyword(const std::string& upper) {
    static const std::set<std::string> words = {
        "PIC", "PICTURE", "USAGE", "OCCURS", "REDEFINES", "VALUE", "VALUES", "SIGN",
        "JUSTIFIED", "JUST", "SYNCHRONIZED", "SYNC", "BLANK", "GLOBAL", "EXTERNAL",
        "ASCENDING", "DESCENDING", "INDEXED", "DEPENDING", "IS"};
    return words.count(upper) != 0 || UsageWords().count(upper) != 0;
}

// The words that may stand for a value without quotes; ALL, THRU and THROUGH are included so that
// ALL literals and value ranges are consumed as well.
bool Figurative(const std::string& upper) {
    static const std::set<std::string> words = {
        "ZERO", "ZEROS", "ZEROES", "SPACE", "SPACES", "HIGH-VALUE", "HIGH-VALUES", "LOW-VALUE",
        "LOW-VALUES", "QUOTE", "QUOTES", "NULL", "NULLS", "ALL", "THRU", "THROUGH"};
    return words.count(upper) != 0;
}

// An empty word is no digit string, so a level number or count always has at least one digit.
bool Digits(const std::string& word) {
    return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

// Accepts an optional sign, then digits, '.' and ',', with at least one digit: "-1.5" and "+3"
// pass, while a lone "-" or "." does not. It reads word[0], so it expects a non-empty word.
bool NumericLiteral(const std::string& word) {
    std::size_t i = word[0] == '+' || word[0] == '-' ? 1 : 0;
    return i < word.size() && word.find_first_not_of("0123456789.,", i) == std::string::npos &&
           word.find_first_of("0123456789") != std::string::npos;
}

// A data name: letters, digits, '-' and '_', at least one letter, no '-' at either end.
bool DataName(const std::string& word) {
    // Besides the rules above, a word of more than 64 characters is no data name; "A-1" passes,
    // while "123" (no letter) and "-A" do not.
    if (word.empty() || word.size() > 64 || word.front() == '-' || word.back() == '-')
        return false;
    bool letter = false;
    for (char c : word) {
        bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        letter = letter || alpha;
        if (!alpha && !(c >= '0' && c <= '9') && c != '-' && c != '_')
            return false;
    }
    return letter;
}

// The tokens of one entry, from its level number up to (not including) its period.
class EntryReader {
public:
    // first indexes the level-number token and end the period; next_ walks from one to the other,
    // and each clause read advances it.
    EntryReader(const std::vector<Token>& tokens, std::size_t first, std::size_t end)
        : tokens_(tokens), next_(first), end_(end) {}

    Entry Read() {
        Entry entry;
        const Token& level = tokens_[next_++];
        entry.line = level.line;
        // ReadEntries has already checked the token to be one or two digits, so stol succeeds;
        // "05" gives level 5.
        entry.level = int(std::stol(level.text));
        if (!((entry.level >= 1 && entry.level <= 49) || entry.level == 66 ||
              entry.level == 77 || entry.level == 88))
            throw Refusal(level.line, "level number " + Quoted(level.text) +
                                          " (levels are 01 to 49, 66, 77 and 88)");
        // A following word that is no clause keyword is the entry's name; "05 PIC X." leaves the
        // entry unnamed because PIC is a keyword.
        if (More() && Peek().kind == Token::Word && !Keyword(Upper(Peek().text))) {
            const Token& name = tokens_[next_++];
            // FILLER, in any case, marks the entry as filler and leaves name empty, so later
            // stages treat it like an unnamed entry.
            entry.filler = Upper(name.text) == "FILLER";
            if (!entry.filler && !DataName(name.text))
                throw Refusal(name.line, Quoted(name.text) + " is no data name");
            if (!entry.filler)
                entry.name = name.text;
        }
        if (entry.level == 66 || entry.level == 88) {
            next_ = end_; // RENAMES and condition names describe no storage of their own
            return entry;
        }
        // Each Clause call consumes at least its own clause word, so the loop always reaches end_.
        while (More())
            Clause(entry);
        return entry;
    }

private:
    bool More() const { return next_ < end_; }
    const Token& Peek() const { return tokens_[next_]; }
    bool PeekWord(const std::string& upper) const {
        return More() && Peek().kind == Token::Word && Upper(Peek().text) == upper;
    }
    void Optional(const std::string& upper) {
        if (PeekWord(upper))
            ++next_;
    }
    // At the end of the entry, the refusal points at the line of the last token taken; next_ is
    // past the level number here, so next_ - 1 is in range.
    const Token& Take(const std::string& after, const char* what) {
        if (!More())
            throw Refusal(tokens_[next_ - 1].line, after + " wants " + what + " after it");
        return tokens_[next_++];
    }
    std::string TakeWord(const std::string& after, const char* what) {
        const Token& token = Take(after, what);
        if (token.kind != Token::Word)
            throw Refusal(token.line, after + " wants " + what + ", not a literal");
        return token.text;
    }
    long long TakeNumber(const std::string& after) {
        const Token& token = Take(after, "a number");
        // At most nine digits keeps the value far below the limit of long long; signs and decimal
        // points are refused.
        if (token.kind != Token::Word || !Digits(token.text) || token.text.size() > 9)
            throw Refusal(token.line, after + " wants a number, not " + Quoted(token.text));
        return std::stoll(token.text);
    }
    // One or more names, up to the next keyword.
    void TakeNames(const std::string& after) {
        int taken = 0;
        while (More() && Peek().kind == Token::Word && !Keyword(Upper(Peek().text))) {
            if (!DataName(Peek().text))
                throw Refusal(Peek().line, Quoted(Peek().text) + " is no data name");
            ++next_;
            ++taken;
        }
        if (taken == 0)
            throw Refusal(tokens_[next_ - 1].line, after + " wants a name after it");
    }

    // The seen flags belong to this reader, which handles a single entry, so a duplicate such as
    // "PIC X PIC 9" is caught only within one entry.
    void Once(bool& seen, const Token& clause) {
        if (seen)
            throw Refusal(clause.line, Quoted(clause.text) + " is given twice in one entry");
        seen = true;
    }

    void Clause(Entry& entry) {
        const Token& clause = tokens_[next_++];
        if (clause.kind != Token::Word)
            throw Refusal(clause.line, "the literal " + Quoted(clause.text) +
                                           " stands where a clause belongs");
        std::string word = Upper(clause.text);
        if (word == "PIC" || word == "PICTURE") {
            Once(seenPicture_, clause);
            Optional("IS");
            entry.picture = TakeWord(word, "a picture string");
            entry.hasPicture = true;
        } else if (word == "USAGE" || UsageWords().count(word) != 0) {
            Once(seenUsage_, clause);
            if (word == "USAGE") {
                Optional("IS");
                word = Upper(TakeWord("USAGE", "a usage"));
                if (UsageWords().count(word) == 0)
                    throw Refusal(tokens_[next_ - 1].line, "USAGE " + Quoted(word) +
                                                               " is not understood");
            }
            // Only the usages that later stages treat specially get a value of their own; COMP,
            // COMP-3, BINARY and the rest become Other, and their length comes from the picture.
            entry.usage = word == "DISPLAY" ? Usage::Display
                          : word == "COMP-1" || word == "COMPUTATIONAL-1" ? Usage::Comp1
                          : word == "COMP-2" || word == "COMPUTATIONAL-2" ? Usage::Comp2
                          : word == "POINTER"                             ? Usage::Pointer
                          : word == "INDEX"                               ? Usage::Index
                                                                          : Usage::Other;
        } else if (word == "OCCURS") {
            Once(seenOccurs_, clause);
            // For "OCCURS 2 TO 10" least is 2 and most is 10; the entry keeps only the most, 10.
            long long most = TakeNumber("OCCURS");
            if (PeekWord("TO")) {
                ++next_;
                long long least = most;
                most = TakeNumber("OCCURS " + std::to_string(least) + " TO");
                if (most < least)
                    throw Refusal(clause.line, "OCCURS " + std::to_string(least) + " TO " +
                                                   std::to_string(most) + ": the most is less "
                                                                          "than the least");
            }
            // A range that starts at 0 passes as long as its most is at least 1, e.g. OCCURS 0 TO
            // 5.
            if (most < 1)
                throw Refusal(clause.line, "OCCURS 0 times describes nothing");
            entry.occurs = most;
            Optional("TIMES");
            Occurs();
        } else if (word == "REDEFINES") {
            Once(seenRedefines_, clause);
            entry.redefines = TakeWord("REDEFINES", "a name");
            if (!DataName(entry.redefines))
                throw Refusal(clause.line, Quoted(entry.redefines) + " is no data name");
        } else if (word == "VALUE" || word == "VALUES") {
            // The literals are consumed and dropped, so no value reaches the Entry; all literals
            // in a row are taken, as in VALUES ARE 1 2 3.
            Optional("IS");
            Optional("ARE");
            int values = 0;
            while (More() && (Peek().kind == Token::Literal ||
                              (Peek().kind == Token::Word && (NumericLiteral(Peek().text) ||
                                                              Figurative(Upper(Peek().text)))))) {
                ++next_;
                ++values;
            }
            if (values == 0)
                throw Refusal(clause.line, word + " wants a literal after it");
        } else if (word == "SIGN") {
            Optional("IS");
            // Exactly one of LEADING or TRAILING must follow; the sign clause records nothing in
            // the entry.
            if (!PeekWord("LEADING") && !PeekWord("TRAILING"))
                throw Refusal(clause.line, "SIGN wants LEADING or TRAILING");
            ++next_;
            if (PeekWord("SEPARATE")) {
                ++next_;
                Optional("CHARACTER");
            }
        } else if (word == "JUSTIFIED" || word == "JUST") {
            Optional("RIGHT");
        } else if (word == "SYNCHRONIZED" || word == "SYNC") {
            // LEFT or RIGHT is optional after SYNC, and neither is recorded.
            if (PeekWord("LEFT") || PeekWord("RIGHT"))
                ++next_;
        } else if (word == "BLANK") {
            Optional("WHEN");
            if (!PeekWord("ZERO") && !PeekWord("ZEROS") && !PeekWord("ZEROES"))
                throw Refusal(clause.line, "BLANK WHEN wants ZERO");
            ++next_;
        } else if (word == "GLOBAL" || word == "EXTERNAL") {
        } else {
            throw Refusal(clause.line, Quoted(clause.text) + " is not understood in a data "
                                                              "description entry");
        }
    }

    // The parts of OCCURS after its count, in any order.
    void Occurs() {
        // Loops until a word starts none of these parts, so "ASCENDING KEY A INDEXED BY I" is
        // taken in one call; a repeated part is not refused here.
        for (;;) {
            if (PeekWord("DEPENDING")) {
                ++next_;
                Optional("ON");
                std::string name = TakeWord("DEPENDING ON", "a name");
                if (!DataName(name))
                    throw Refusal(tokens_[next_ - 1].line, Quoted(name) + " is no data name");
            } else if (PeekWord("ASCENDING") || PeekWord("DESCENDING")) {
                std::string order = Upper(tokens_[next_++].text);
                Optional("KEY");
                Optional("IS");
                // TakeNames stops at the first keyword, which leaves the next clause for Clause to
                // read.
                TakeNames(order + " KEY");
            } else if (PeekWord("INDEXED")) {
                ++next_;
                Optional("BY");
                TakeNames("INDEXED BY");
            } else {
                return;
            }
        }
    }

    // Held by reference: the token vector must outlive the reader, and ReadEntries builds and uses
    // each reader within one expression.
    const std::vector<Token>& tokens_;
    std::size_t next_, end_;
    bool seenPicture_ = false, seenUsage_ = false, seenOccurs_ = false, seenRedefines_ = false;
};

} // namespace

std::vector<Entry> ReadEntries(const std::vector<Token>& tokens) {
    std::vector<Entry> entries;
    std::size_t i = 0;
    while (i < tokens.size()) {
        const Token& first = tokens[i];
        std::string word = Upper(first.text);
        // EXEC blocks are skipped token by token up to END-EXEC, then past at most one period that
        // follows it.
        if (first.kind == Token::Word && word == "EXEC") {
            while (i < tokens.size() &&
                   !(tokens[i].kind == Token::Word && Upper(tokens[i].text) == "END-EXEC"))
                ++i;
            if (i == tokens.size())
                throw Refusal(first.line, "EXEC without its END-EXEC");
            ++i;
            if (i < tokens.size() && tokens[i].kind == Token::Period)
                ++i;
            continue;
        }
        if (first.kind == Token::Word && word == "COPY")
            throw Refusal(first.line, "COPY: nothing is included here; give the included "
                                      "copybook's entries in this file instead");
        // A level number is one or two digits here; EntryReader::Read checks its range.
        if (first.kind != Token::Word || !Digits(first.text) || first.text.size() > 2)
            throw Refusal(first.line, (first.kind == Token::Period ? std::string("a lone period")
                                                                    : Quoted(first.text)) +
                                          " is no data description entry (it has no level "
                                          "number)");
        std::size_t end = i;
        while (end < tokens.size() && tokens[end].kind != Token::Period)
            ++end;
        // The last entry needs a period too, or there would be no end for its reader.
        if (end == tokens.size())
            throw Refusal(first.line, "the entry is not ended by a period");
        // The reader sees only the tokens before the period; i then resumes just past that period.
        entries.push_back(EntryReader(tokens, i, end).Read());
        i = end + 1;
    }
    return entries;
}

// "Cust-Name" and "CUST_NAME" both give CUST_NAME, so either spelling in the inputs matches.
std::string NormalName(const std::string& name) {
    std::string normal = Upper(name);
    for (char& c : normal)
        if (c == '-')
            c = '_';
    return normal;
}

} // namespace copybook
