/*
 * Writes names and file paths the way a person would type them into a command, so that a logged
 * gesture reads back as a script.
 */
#include "CommandText.h"

#include <windows.h>

std::string Quoted(const std::string& word) {
    // A word that is empty or holds a space, tab or double quote is wrapped in quotes as it
    // stands, so my file becomes "my file" and an empty name stays a word.
    if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos)
        return word;
    return "\"" + word + "\"";
}

std::string AsTyped(const std::string& path) {
    char here[MAX_PATH];
    DWORD length = GetCurrentDirectoryA(MAX_PATH, here);
    // A zero length is a failure and a length of MAX_PATH or more means the buffer was too small;
    // either way the path is kept whole.
    if (length == 0 || length >= MAX_PATH)
        return path;
    std::string prefix(here, length);
    if (prefix.back() != '\\')
        prefix += '\\';
    // The prefix is the current directory with a trailing backslash, compared without regard to
    // case, so C:\Work with C:\work\a.pcl gives a.pcl; the path must be longer than the prefix, so
    // the directory itself is never cut to nothing.
    if (path.size() > prefix.size() &&
        CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, path.c_str(),
                       static_cast<int>(prefix.size()), prefix.c_str(),
                       static_cast<int>(prefix.size())) == CSTR_EQUAL)
        return path.substr(prefix.size());
    return path;
}
