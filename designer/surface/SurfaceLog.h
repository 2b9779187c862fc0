// The surface's log: every line the session writes, its standard output (the echoed
// commands, their output, the `#` notes) and its errors (the failures with their reasons),
// shown in a read-only edit as it was written, while standard output and standard error
// stay exactly as they are without the surface.
#pragma once

#include <windows.h>

#include <string>

#include "StreamTee.h"

class SurfaceLog {
public:
    void Create(HWND parent, int id);
    HWND Handle() const { return edit_; }
    // Starts copying both streams; false when they cannot be copied: the log then shows
    // only the lines given to Add.
    bool Capture();
    bool Capturing() const { return out_.Running(); }
    // Everything written to both streams so far is shown: standard output's, then
    // standard error's.
    void Sync();
    // A line of the surface's own, for when the streams are not copied.
    void Add(const std::string& line);
    // The log as text, LF line ends.
    std::string Text() const;
    void Release();

private:
    void Append(const std::string& text);

    HWND edit_ = nullptr;
    StreamTee out_;
    StreamTee err_;
};
