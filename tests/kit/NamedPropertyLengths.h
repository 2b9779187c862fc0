// The lengths under which texts are stored as named properties, shared by the
// kit's and the wiring object's tests: each text with its zero, and a text of
// 65,535 bytes or more (65,536 with its zero) refused rather than cut short.
#pragma once

#include <string>
#include <vector>

#include "HostOutline.h"

struct NamedPropertyLengthCase {
    std::string text;
    int stored; // bytes stored; -1: refused, the previous value stays
};

inline std::vector<NamedPropertyLengthCase> NamedPropertyLengthCases() {
    return {
        {"YES", 4},
        {"NO", 3},
        {"", 1},
        {std::string(65534, 'a'), 65535},
        {std::string(65535, 'a'), -1},
        {std::string(70000, 'a'), -1},
    };
}

// The byte length the host holds for the named property, or -1 when it has none.
inline int StoredNamedPropertyLength(HOUTLINE outline, HITEM item, const char* name) {
    HOSTSTR h = 0;
    if (!HostGetNamedProperty(outline, item, name, &h))
        return -1;
    DWORD length = 0;
    HostLockString(h, &length);
    HostFreeString(h);
    return int(length);
}
