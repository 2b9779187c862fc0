// The words of a copybook in fixed reference format: sequence numbers (columns 1-6 and
// 73 on) and comments dropped, continued literals joined, each word with its line.
#pragma once

#include <string>
#include <vector>

namespace copybook {

struct Token {
    enum Kind { Word, Literal, Period };
    Kind kind;
    std::string text; // a literal: its content, quotes removed
    int line;
};

// Throws Refusal for an unknown indicator, a continuation without a literal to continue
// or a literal that never ends.
std::vector<Token> ReadTokens(const std::string& text);

} // namespace copybook
