// The kit's string: a CString that also converts to and from the outline
// library's string handles.  It never owns a host handle: a handle given to it
// is only read, and the handle ToHandle makes belongs to the caller.
#pragma once

#include "CString.h"
#include "HostOutline.h"

// A caller-owned host string held for one scope and freed however the scope is
// left, so that a framework exception thrown while its text is copied out
// leaks no host string.
class CKHostString {
public:
    CKHostString() = default;
    explicit CKHostString(HOSTSTR handle) : m_handle(handle) {}
    ~CKHostString() {
        if (m_handle != 0)
            HostFreeString(m_handle);
    }
    CKHostString(const CKHostString&) = delete;
    CKHostString& operator=(const CKHostString&) = delete;

    // Where a getter writes a new string; it is freed with the holder.
    HOSTSTR* Slot() { return &m_handle; }
    HOSTSTR Get() const { return m_handle; }
    // For a string given away (to an array that took it): no longer freed here.
    HOSTSTR Release() {
        HOSTSTR handle = m_handle;
        m_handle = 0;
        return handle;
    }

private:
    HOSTSTR m_handle = 0;
};

class CKString : public CString {
public:
    CKString() = default;
    CKString(const CString& other) : CString(other) {}
    CKString(const char* text) : CString(text) {}
    // The text of the host string; empty for handle 0 or a string the host
    // reports as empty.
    explicit CKString(HOSTSTR handle);

    CKString& operator=(const CString& other) {
        CString::operator=(other);
        return *this;
    }
    CKString& operator=(const char* text) {
        CString::operator=(text);
        return *this;
    }

    // Replaces the text with the host string's (empty for handle 0).
    void SetFromHandle(HOSTSTR handle);
    // A new caller-owned host string holding a copy of the text.
    HOSTSTR ToHandle() const;
    // Turns an identifier into a label caption: underscores become blanks and
    // the host converts the result.  Always TRUE.
    BOOL MakeLabelText();
};

// The host string's text into out, as the constructor from a handle reads it
// (empty for handle 0 or a string the host reports as empty); out's buffer is
// reused, so a walk that reads into one string allocates only as texts grow.
// A host string's characters where the library holds them, without a copy:
// valid until the next call to the library.  "" (length 0) for none.
const char* PeekHostString(HOSTSTR handle, int& length);
void ReadHostString(HOSTSTR handle, CString& out);
// Cuts the string before the first occurrence of ch (double-byte aware).
void TruncateAt(CString& text, char ch);
// Cuts at ':', then '!', then a blank, then a tab: what is left is the item's name.
void TruncateAtSeparators(CString& text);
// 1 plus the number of line feeds: the line count the host is given with a text.
int CountLines(const char* text);
// The byte length, terminating NUL included, under which a text is stored as a
// named property.  The host keeps such lengths in 16 bits, so a longer text
// (65,535 bytes or more before its NUL) is refused, never cut short: FALSE.
BOOL NamedPropertyLength(const char* text, WORD& length);
