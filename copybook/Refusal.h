// Why a copybook is refused, and where: raised while reading, turned into the
// reading's message at the top.
#pragma once

#include <stdexcept>
#include <string>

namespace copybook {

class Refusal : public std::runtime_error {
public:
    Refusal(int line, const std::string& what) : std::runtime_error(what), line(line) {}
    int line; // 0: the file as a whole
};

// A word of the copybook for a message: printable, and cut short when long.
std::string Quoted(const std::string& word);

} // namespace copybook
