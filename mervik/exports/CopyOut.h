// Texts handed to a caller's buffer by the named API.
#pragma once

#include <string>

namespace mervik {

// Copies the text into buffer when it fits with its NUL, and answers its length without
// the NUL (-1 when that is no int), so a caller can ask for the length first.
inline int CopyOut(const std::string& text, char* buffer, int size) {
    if (buffer != nullptr && size > 0 && text.size() < static_cast<std::size_t>(size)) {
        text.copy(buffer, text.size());
        buffer[text.size()] = '\0';
    }
    return text.size() > 0x7FFFFFFF ? -1 : static_cast<int>(text.size());
}

} // namespace mervik
