// Files read and written whole.  A save writes its text to NAME.saving in the
// same folder and flushes it to the disk; the previous file keeps a second name,
// NAME.bak, and NAME.saving then takes NAME's place in one rename.  At every
// moment NAME is the old text or the new one, whole: a process killed before
// the rename leaves NAME as it was (and a NAME.saving the next save replaces).
#pragma once

#include <windows.h>

#include <string>

namespace mervik {

struct FileFailure {
    DWORD error = ERROR_SUCCESS; // the system's code, as GetLastError gave it
    std::string reason;          // the file, the step and the system's text, printable
};

// The whole content of the file at path; a failure's reason does not repeat the path.
bool ReadWholeFile(const std::string& path, std::string& bytes, FileFailure& failure);

// Replaces the file at path with bytes, keeping the previous file as path.bak.  On
// failure the folder is as it was (the file, its .bak, no temporary file), failure
// says which step failed and why, and the last error is the system's code for it.
bool ReplaceFileWhole(const std::string& path, const std::string& bytes, FileFailure& failure);

// The system's text for an error code, with the code: "Access denied (error 5)".
std::string SystemErrorText(DWORD error);

} // namespace mervik
