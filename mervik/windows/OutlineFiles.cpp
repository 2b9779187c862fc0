/*
 * Wraps the library's outline text in whole-file reads and whole-file replacement, and turns every
 * failure, running out of memory included, into a result instead of an exception. A load reads the
 * file whole and hands its text and path to the library's loader. A save asks the library for the
 * outline's text, replaces the file through ReplaceFileWhole, then marks the outline saved. The
 * reason a save failed is kept in one process-wide string, which LastSaveFailure reads.
 */
#include "OutlineFiles.h"

#include <new>

#include "WholeFile.h"

namespace mervik {
namespace {

// A function-local static, built on first use, so the reason outlives each call.
std::string& SaveFailure() {
    static std::string reason;
    return reason;
}

bool Save(Library& library, uint32_t outline, const char* path, FileFailure& failure) {
    failure.error = ERROR_NOT_ENOUGH_MEMORY; // what a throw below leaves
    failure.reason = "not enough memory for the outline's text";
    std::string text;
    bool known = library.OutlineText(outline, text);
    if (!known || path == nullptr || *path == '\0') {
        failure.error = !known ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER;
        failure.reason = !known ? "no such outline" : "no file named";
        return false;
    }
    if (!ReplaceFileWhole(path, text, failure))
        return false;
    return library.MarkSaved(outline);
}

} // namespace

LoadResult LoadOutlineFile(Library& library, const char* path) {
    LoadResult refused;
    refused.message = "not enough memory to load the file";
    try {
        std::string text;
        FileFailure failure;
        if (path == nullptr) {
            refused.message = "no file named";
        } else if (!ReadWholeFile(path, text, failure)) {
            refused.message = failure.reason;
        } else {
            return library.LoadOutlineFileText(text, path);
        }
    } catch (const std::bad_alloc&) {
    }
    return refused;
}

bool SaveOutlineFile(Library& library, uint32_t outline, const char* path) noexcept {
    FileFailure failure;
    bool saved = false;
    try {
        saved = Save(library, outline, path, failure);
    } catch (...) {
    }
    // The reason is stored apart from the save, so a copy that throws cannot turn a save into a
    // failure; such a copy leaves the reason empty.
    try {
        SaveFailure() = saved ? std::string() : failure.reason;
    } catch (...) {
        SaveFailure().clear();
    }
    // A save that succeeded leaves the last error as it found it.
    if (!saved)
        SetLastError(failure.error);
    return saved;
}

const std::string& LastSaveFailure() {
    return SaveFailure();
}

} // namespace mervik
