/*
 * Reads and replaces files whole through the Win32 file calls, and reports each failure as a
 * FileFailure that pairs the system's code with a printable reason built by SystemErrorText. Reads
 * and writes go in chunks of at most 1 MiB, so each size fits a DWORD. ReplaceFileWhole checks the
 * target, then writes and flushes a temporary file, gives the previous file a backup name, and
 * only then renames the temporary over the target, removing its own files when a step fails.
 */
#include "WholeFile.h"

#include <algorithm>

namespace mervik {
namespace {

// Sets the failure and the thread's last error from one code and always answers false, so a caller
// can end with return Fail(...).
bool Fail(FileFailure& failure, DWORD error, const std::string& what) {
    failure.error = error;
    failure.reason = what + ": " + SystemErrorText(error);
    SetLastError(error);
    return false;
}

// Writes every byte; WriteFile may take fewer than it was given.
bool WriteAll(HANDLE file, const std::string& bytes) {
    // Example: 2.5 MiB goes as 1 MiB, 1 MiB and 0.5 MiB when each call takes its whole chunk; a
    // shorter write moves done only by what it took.
    const std::size_t chunk = std::size_t{1} << 20;
    for (std::size_t done = 0; done < bytes.size();) {
        DWORD size = static_cast<DWORD>(std::min(chunk, bytes.size() - done));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, size, &written, nullptr))
            return false;
        // A success that wrote nothing would never advance done, so it ends the loop as a write
        // fault.
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace

// The system allocates the text, which LocalFree releases; trailing line breaks, spaces and
// periods are cut so the code can follow, and a code with no text still yields "system error
// (error N)".
std::string SystemErrorText(DWORD error) {
    char* text = nullptr;
    DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string out = length > 0 && text != nullptr ? std::string(text, length) : std::string();
    if (text != nullptr)
        LocalFree(text);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ' ||
                            out.back() == '.'))
        out.pop_back();
    return (out.empty() ? "system error" : out) + " (error " + std::to_string(error) + ")";
}

bool ReadWholeFile(const std::string& path, std::string& bytes, FileFailure& failure) {
    // Every share mode is allowed, so a file another process holds open, even for writing, can
    // still be read.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Fail(failure, GetLastError(), "cannot open the file");
    LARGE_INTEGER size{};
    DWORD error = ERROR_SUCCESS;
    if (!GetFileSizeEx(file, &size))
        error = GetLastError();
    else if (static_cast<unsigned long long>(size.QuadPart) >=
             static_cast<unsigned long long>(bytes.max_size()))
        error = ERROR_NOT_ENOUGH_MEMORY; // larger than this process can hold
    if (error != ERROR_SUCCESS) {
        CloseHandle(file);
        return Fail(failure, error, "cannot read the file");
    }
    try {
        bytes.assign(static_cast<std::size_t>(size.QuadPart), '\0');
    } catch (...) {
        CloseHandle(file);
        return Fail(failure, ERROR_NOT_ENOUGH_MEMORY, "cannot read the file");
    }
    // The buffer was sized to the length measured above, so a file that grew since then is read
    // only up to that length.
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        DWORD ask = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        BOOL read = ReadFile(file, &bytes[done], ask, &got, nullptr);
        if (!read || got == 0) {
            error = read ? ERROR_HANDLE_EOF : GetLastError(); // the file shrank meanwhile
            CloseHandle(file);
            return Fail(failure, error, "cannot read the file");
        }
        done += got;
    }
    CloseHandle(file);
    return true;
}

// Example: for "a.txt" the names are "a.txt.saving", "a.txt.bak" and "a.txt.bak.saving", all in
// the target's folder.
bool ReplaceFileWhole(const std::string& path, const std::string& bytes, FileFailure& failure) {
    const std::string temp = path + ".saving";
    const std::string backup = path + ".bak";
    const std::string backupTemp = path + ".bak.saving";

    // A missing file makes a first save with no backup; any other failure to read its attributes
    // refuses the save before anything is created.
    DWORD attributes = GetFileAttributesA(path.c_str());
    bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    DWORD missing = exists ? ERROR_SUCCESS : GetLastError();
    if (!exists && missing != ERROR_FILE_NOT_FOUND)
        return Fail(failure, missing, "cannot save " + path);
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Fail(failure, ERROR_DIRECTORY, "cannot save " + path + ", a folder");
    // Refused here, as Windows refuses it: a rename would replace a read-only file.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return Fail(failure, ERROR_ACCESS_DENIED, "cannot save " + path + ", a read-only file");

    // CREATE_ALWAYS empties a temporary file left by an earlier save, and a share mode of 0 keeps
    // others out while it is written.
    HANDLE file = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Fail(failure, GetLastError(), "cannot create " + temp);
    // The flush comes first, so the text reaches the disk before the rename puts it under the
    // target's name.
    if (!WriteAll(file, bytes) || !FlushFileBuffers(file)) {
        DWORD error = GetLastError();
        CloseHandle(file);
        DeleteFileA(temp.c_str());
        return Fail(failure, error, "cannot write " + temp);
    }
    if (!CloseHandle(file)) {
        DWORD error = GetLastError();
        DeleteFileA(temp.c_str());
        return Fail(failure, error, "cannot write " + temp);
    }
    // The previous version gets its second name before it loses its first: a second
    // link costs no room and no copy, a copy serves where links are not allowed.
    if (exists) {
        DeleteFileA(backupTemp.c_str()); // left by a save that was killed
        if (!CreateHardLinkA(backupTemp.c_str(), path.c_str(), nullptr) &&
            !CopyFileA(path.c_str(), backupTemp.c_str(), FALSE)) {
            DWORD error = GetLastError();
            DeleteFileA(backupTemp.c_str());
            DeleteFileA(temp.c_str());
            return Fail(failure, error, "cannot keep the previous version as " + backup);
        }
    }
    // Until this rename the target is untouched; on failure both temporaries are removed, leaving
    // the folder as it was.
    if (!MoveFileExA(temp.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DWORD error = GetLastError();
        DeleteFileA(temp.c_str());
        if (exists)
            DeleteFileA(backupTemp.c_str());
        return Fail(failure, error, "cannot replace " + path);
    }
    // The new text is in place: the save is done.  Should the old .bak refuse to go,
    // the previous version stays under its temporary name rather than be lost.
    if (exists)
        MoveFileExA(backupTemp.c_str(), backup.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return true;
}

} // namespace mervik
