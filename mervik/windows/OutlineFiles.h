// The library's outlines loaded from files and saved to them, each save
// replacing its file whole (WholeFile).
#pragma once

#include <cstdint>
#include <string>

#include "Library.h"

namespace mervik {

// Loads the file at path as a new outline; refused (no path, a file that cannot be
// read, too little memory, or the loader's line and message), the result says why.
LoadResult LoadOutlineFile(Library& library, const char* path);

// Saves the outline whole to path. False, with the system's code as the last error
// and the reason kept for LastSaveFailure, when there is no such outline, no path, or
// the file could not be replaced; the outline and the file are then as they were.
bool SaveOutlineFile(Library& library, uint32_t outline, const char* path) noexcept;

// Why the process's last save failed; empty after one that succeeded.
const std::string& LastSaveFailure();

} // namespace mervik
