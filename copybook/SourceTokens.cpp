/*
 * Turns fixed-format copybook text into words, literals and periods, each with its line number.
 * ReadTokens splits the text at newlines and gives each line to one Scanner. The Scanner keeps
 * columns 8 to 72, skips comment, page and debug lines and drops "*>" comments. A literal still
 * open at its line's end leaves the Scanner open; only the next line with '-' in column 7 may
 * continue it, and any other line is refused. End must run after the last line so that a literal
 * never closed is refused.
 */
#include "SourceTokens.h"

#include "Refusal.h"

namespace copybook {

namespace {

constexpr std::size_t kTextColumn = 7; // column 8, counted from 0
constexpr std::size_t kTextWidth = 65; // columns 8 to 72

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// A period, comma or semicolon separates only where a blank or the line's end follows.
bool Separator(const std::string& area, std::size_t i) {
    char c = area[i];
    return (c == '.' || c == ',' || c == ';') && (i + 1 == area.size() || Blank(area[i + 1]));
}

bool Quote(char c) {
    return c == '\'' || c == '"';
}

// Decides whether a word just before a quote, with no blank between (as in X'1F'), is a literal
// prefix; the prefix itself is not kept as a token.
bool LiteralPrefix(std::string word) {
    for (char& c : word)
        c = char(c >= 'a' && c <= 'z' ? c - 32 : c);
    return word == "X" || word == "N" || word == "G" || word == "Z" || word == "B" ||
           word == "NX" || word == "BX" || word == "U";
}

class Scanner {
public:
    std::vector<Token> tokens;

    void Line(const std::string& raw, int number) {
        std::string line = raw;
        // A carriage return from CRLF line ends would otherwise count as text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line of 7 characters or fewer has a blank indicator; substr then cuts the area at
        // column 72, dropping the sequence area.
        char indicator = line.size() > 6 ? line[6] : ' ';
        std::string area = line.size() > kTextColumn ? line.substr(kTextColumn, kTextWidth) : "";
        if (indicator == '*' || indicator == '/' || indicator == 'D' || indicator == 'd')
            return;
        std::size_t i = 0;
        if (indicator == '-') {
            if (!open_)
                throw Refusal(number, "a continuation line, but no literal goes on from the "
                                      "line before");
            // The continued part must start with the same quote character as the literal, and the
            // text goes on just after it.
            i = area.find_first_not_of(" \t");
            if (i == std::string::npos || area[i] != quote_)
                throw Refusal(number, std::string("a continued literal goes on after its "
                                                  "opening quote ") + quote_);
            ++i;
            // Reset before continuing so that ContinueLiteral can set it again when the literal
            // runs on past this line as well.
            open_ = false;
            ContinueLiteral(area, i, number);
        } else if (indicator != ' ' && indicator != '\t') {
            throw Refusal(number, "column 7 holds " + Quoted(std::string(1, indicator)) +
                                      ": only blank, '*', '/', 'D' or '-' mean something there");
        } else if (open_) {
            // The refusal names the line where the literal began, not the line that broke it.
            throw Refusal(literalLine_, "a literal is not closed (nor continued on the next line)");
        }
        while (i < area.size()) {
            char c = area[i];
            // Only a period becomes a token; separating commas, semicolons and blanks are dropped.
            // A period with no blank after it, as in "1.5", stays part of the word.
            if (Blank(c) || Separator(area, i)) {
                if (c == '.')
                    tokens.push_back({Token::Period, ".", number});
                ++i;
            } else if (c == '*' && i + 1 < area.size() && area[i + 1] == '>') {
                break;
            } else if (Quote(c)) {
                StartLiteral(area, i, number);
            } else {
                std::size_t start = i;
                // A word ends at a blank, a quote, a separating period, comma or semicolon, or the
                // start of a "*>" comment.
                while (i < area.size() && !Blank(area[i]) && !Quote(area[i]) &&
                       !Separator(area, i) && area.compare(i, 2, "*>") != 0)
                    ++i;
                std::string word = area.substr(start, i - start);
                if (i < area.size() && Quote(area[i]) && LiteralPrefix(word))
                    StartLiteral(area, i, number);
                else
                    tokens.push_back({Token::Word, word, number});
            }
        }
    }

    void End() {
        if (open_)
            throw Refusal(literalLine_, "a literal is not closed");
    }

private:
    void StartLiteral(const std::string& area, std::size_t& i, int number) {
        quote_ = area[i++];
        literalLine_ = number;
        literal_.clear();
        ContinueLiteral(area, i, number);
    }

    // Up to the closing quote (a doubled quote stands for one), or on past the line's end.
    void ContinueLiteral(const std::string& area, std::size_t& i, int) {
        while (i < area.size()) {
            if (area[i] == quote_) {
                if (i + 1 < area.size() && area[i + 1] == quote_) {
                    literal_ += quote_;
                    i += 2;
                    continue;
                }
                ++i;
                tokens.push_back({Token::Literal, literal_, literalLine_});
                return;
            }
            literal_ += area[i++];
        }
        // The literal runs to column 72, blanks a short line leaves out included.
        literal_.append(kTextWidth - area.size(), ' ');
        open_ = true;
    }

    bool open_ = false;
    char quote_ = '\'';
    int literalLine_ = 0;
    std::string literal_;
};

} // namespace

// Lines are numbered from 1; a final newline adds no empty line, and empty text gives no tokens.
std::vector<Token> ReadTokens(const std::string& text) {
    Scanner scanner;
    std::size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        scanner.Line(text.substr(start, end - start), number++);
        start = end + 1;
    }
    scanner.End();
    return scanner.tokens;
}

} // namespace copybook
