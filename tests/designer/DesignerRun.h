// designer.exe run as a person or a build runs it: a process of its own with
// arguments, text on standard input, and its output and exit code read back.
#pragma once

#include <string>
#include <vector>

struct DesignerResult {
    int exitCode = -1;
    std::string out, err;
};

// Runs BinaryFolder()\designer.exe in folder with the arguments (each quoted).
DesignerResult RunDesigner(const std::string& folder, const std::vector<std::string>& args,
                           const std::string& input = std::string());

// A new empty folder under the temporary folder, with a trailing backslash.
std::string NewTempFolder(const char* prefix);
// Deletes the files of a folder made by NewTempFolder, then the folder.
void RemoveTempFolder(const std::string& folder);
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
// The fixture's text, from the fixtures copied beside the test programs.
std::string Fixture(const char* name);

// Whether the program's output holds the part, as the session tests ask of it.
inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
