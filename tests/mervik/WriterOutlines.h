// The two versions of the large outline that outline_writer.exe saves in turn, and
// the old one it replaces: a killed save must leave the file as one of these, whole.
#pragma once

#include <string>

inline std::string WriterOutline(char version, int items) {
    std::string text = std::string("Application Version_") + version + "\n";
    text.reserve(static_cast<std::size_t>(items) * 64);
    for (int i = 0; i < items; ++i)
        text += std::string("  ! line ") + std::to_string(i) + " of version " + version +
                ", as long as a line of code\n";
    return text;
}

inline std::string OldOutline() { return "Application Old\n  FormWindow frmOld\n"; }
