// Lines of the outline text form built from the kind table, so that fixtures
// name a numbered property by its kind rather than by its number.
#pragma once

#include <string>

// `=N "value"` indented to the depth given, N the property's kind number.
inline std::string PropertyLine(int depth, int propertyKind, const std::string& value) {
    std::string escaped;
    for (char c : value) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return std::string(size_t(depth) * 2, ' ') + "=" + std::to_string(propertyKind) + " \"" +
           escaped + "\"\n";
}
