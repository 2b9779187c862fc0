// A unified diff of two texts, line by line, with three lines of context.
#pragma once

#include <string>

// Empty when the texts are equal; else the "---"/"+++" header with the two labels and the hunks.
std::string UnifiedDiff(const std::string& before, const std::string& after,
                        const std::string& beforeLabel, const std::string& afterLabel);
