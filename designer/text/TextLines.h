// Text cut into its lines, for the designer's units that read a text line by line.
#pragma once

#include <string>
#include <vector>

// The lines of text, split at each '\n' (which no line keeps); a final '\n' ends the last
// line rather than starting an empty one, and an empty text has no lines.
std::vector<std::string> SplitLines(const std::string& text);
