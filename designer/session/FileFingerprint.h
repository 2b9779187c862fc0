// What a file on disk is, as far as noticing that someone else changed it goes: its
// size and a hash of its bytes.  The designer takes one when it loads or saves a file
// and compares before it writes the file again.
#pragma once

#include <cstdint>
#include <string>

struct FileFingerprint {
    bool exists = false;
    std::uint64_t size = 0;
    std::uint64_t hash = 0; // 64-bit FNV-1a of the bytes

    bool operator==(const FileFingerprint& other) const {
        return exists == other.exists && size == other.size && hash == other.hash;
    }
    bool operator!=(const FileFingerprint& other) const { return !(*this == other); }
};

// The file as it is now; false (with the system's error code in error) when it exists
// but cannot be read.  A file that does not exist gives exists == false and true.
bool TakeFingerprint(const std::string& path, FileFingerprint& print, unsigned long& error);

// The path as the system resolves it, folded to one case: two spellings of one file
// give the same key.
std::string FileKey(const std::string& path);
