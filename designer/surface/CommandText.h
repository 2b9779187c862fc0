// The words of a command as a gesture writes them, so that the log replays as a script.
#pragma once

#include <string>

// A name as a command takes it: quoted when it holds what a word cannot.
std::string Quoted(const std::string& word);
// The file as the person would type it: relative to where the designer stands when it
// lies below, so that the log replays elsewhere.
std::string AsTyped(const std::string& path);
