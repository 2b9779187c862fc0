/*
 * Quoted keeps at most the first 40 characters, puts '?' for any non-printable byte and shows a
 * cut as "...".
 */
#include "Refusal.h"

namespace copybook {

std::string Quoted(const std::string& word) {
    constexpr std::size_t kShown = 40;
    std::string shown;
    for (char c : word.substr(0, kShown))
        shown += (c >= 32 && c < 127) ? c : '?';
    return "'" + shown + (word.size() > kShown ? "...'" : "'");
}

} // namespace copybook
