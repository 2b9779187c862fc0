/*
 * Converts between the outline library's string handles and CString text, and adds small text
 * helpers. PeekHostString decides a handle's length. ReadHostString and CKString's handle
 * constructor build on it, while SetFromHandle and ToHandle lock handles themselves. The free
 * helpers cut texts at separators, count lines and size named-property values.
 */
#include "KString.h"

#include <cstring>

namespace {
// The characters up to the first NUL of a locked host string.
int LockedLength(const char* text) { return text == nullptr ? 0 : int(std::strlen(text)); }
} // namespace

CKString::CKString(HOSTSTR handle) { ReadHostString(handle, *this); }

const char* PeekHostString(HOSTSTR handle, int& length) {
    length = 0;
    if (handle == 0)
        return "";
    DWORD reported = 0;
    const char* text = HostLockString(handle, &reported);
    // A reported size of 0 counts as empty whatever the pointer holds. Otherwise the length runs
    // to the first NUL, not to the reported size.
    length = reported == 0 ? 0 : LockedLength(text);
    return length == 0 ? "" : text;
}

void ReadHostString(HOSTSTR handle, CString& out) {
    int length = 0;
    const char* text = PeekHostString(handle, length);
    if (length == 0) {
        // An empty text empties out rather than leaving its old content.
        out.Empty();
        return;
    }
    char* buffer = out.GetBuffer(length);
    std::memcpy(buffer, text, size_t(length));
    // ReleaseBuffer is given the length, so it does not scan for a NUL that memcpy never wrote.
    out.ReleaseBuffer(length);
}

void CKString::SetFromHandle(HOSTSTR handle) {
    if (handle == 0) {
        Empty();
        return;
    }
    DWORD reported = 0;
    const char* text = HostLockString(handle, &reported);
    if (LockedLength(text) == 0)
        Empty();
    else
        CString::operator=(text);
}

HOSTSTR CKString::ToHandle() const {
    HOSTSTR handle = 0;
    // The size is the length plus one so the zero is copied too: "ab" makes a 3-byte string.
    HostSetStringSize(&handle, DWORD(GetLength()) + 1);
    DWORD size = 0;
    char* target = HostLockString(handle, &size);
    // If the lock fails, the handle is still answered with its contents unwritten.
    if (target != nullptr)
        std::memcpy(target, static_cast<const char*>(*this), size_t(GetLength()) + 1);
    return handle;
}

BOOL CKString::MakeLabelText() {
    // Each underscore becomes a blank one for one, so the length stays the same: "first_name"
    // reaches HostConvertText as "first name".
    for (int pos = Find('_'); pos >= 0; pos = Find('_', pos + 1)) {
        char* buffer = GetBuffer(0);
        buffer[pos] = ' ';
        ReleaseBuffer(GetLength());
    }
    CKHostString made(ToHandle());
    // The converted string is the host's; only the one made here is freed.
    SetFromHandle(HostConvertText(made.Get()));
    return TRUE;
}

void TruncateAt(CString& text, char ch) {
    int pos = text.Find(ch);
    // A separator at position 0 empties the text; none found (-1) leaves it whole.
    if (pos == 0)
        text.Empty();
    else if (pos > 0)
        text = text.Left(pos);
}

void TruncateAtSeparators(CString& text) {
    // Each cut can only shorten the text, so it ends before the earliest of the four characters:
    // "name: x" becomes "name".
    TruncateAt(text, ':');
    TruncateAt(text, '!');
    TruncateAt(text, ' ');
    TruncateAt(text, '\t');
}

int CountLines(const char* text) {
    // The count starts at 1, so an empty or null text counts as one line.
    int lines = 1;
    if (text != nullptr)
        for (; *text != '\0'; ++text)
            if (*text == '\n')
                ++lines;
    return lines;
}

BOOL NamedPropertyLength(const char* text, WORD& length) {
    size_t bytes = std::strlen(text) + 1;
    // 0xFFFF is the largest WORD, so a text of 65535 characters needs 65536 bytes and is refused.
    if (bytes > 0xFFFF)
        return FALSE;
    length = WORD(bytes);
    return TRUE;
}
