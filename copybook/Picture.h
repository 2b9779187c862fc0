// What a PICTURE string shows: a string or a number, and how many characters it takes
// to show the value, whatever the usage that stores it.
#pragma once

#include <string>

namespace copybook {

struct Shown {
    bool string = false;
    long long length = 0;
};

// Throws Refusal (at line) for a symbol or repetition it does not know.
Shown ReadPicture(const std::string& picture, int line);

} // namespace copybook
