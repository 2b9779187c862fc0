/*
 * Gives a file's identity as its size and a hash of every byte, and gives a key for its path that
 * ignores case and relative spelling.
 */
#include "FileFingerprint.h"

#include <windows.h>

#include <cctype>

bool TakeFingerprint(const std::string& path, FileFingerprint& print, unsigned long& error) {
    print = FileFingerprint();
    error = 0;
    // The share flags let the file be read while other programs have it open, even for writing or
    // deleting.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DWORD code = GetLastError();
        // A missing file or folder is a valid answer, with exists left false.
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return true;
        error = code;
        return false;
    }
    print.exists = true;
    std::uint64_t hash = 14695981039346656037ull;
    unsigned char buffer[64 * 1024];
    DWORD got = 0;
    bool ok = true;
    // The loop stops when a read fails or when a read returns zero bytes at the end of the file;
    // ok records which of the two happened.
    while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) {
        for (DWORD i = 0; i < got; ++i)
            hash = (hash ^ buffer[i]) * 1099511628211ull;
        print.size += got;
    }
    if (!ok)
        error = GetLastError();
    CloseHandle(file);
    print.hash = hash;
    return ok;
}

std::string FileKey(const std::string& path) {
    char full[MAX_PATH * 4] = {};
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    // If the path cannot be resolved, or the result does not fit, the key is the path as given,
    // only lower-cased.
    std::string key = length > 0 && length < sizeof full ? std::string(full, length) : path;
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}
