// A copy of what the program writes to standard output or standard error: the C
// runtime's descriptor and the process's standard handle are pointed at a pipe, and a
// thread of its own forwards every byte, unchanged and in order, to where the stream went
// before, keeping a copy for whoever shows it (the design surface's log).
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

class StreamTee {
public:
    StreamTee() = default;
    ~StreamTee() { Stop(); }
    StreamTee(const StreamTee&) = delete;
    StreamTee& operator=(const StreamTee&) = delete;

    // fd 1 with stdout, or fd 2 with stderr; false (nothing changed) when it cannot be done.
    bool Start(int fd, std::FILE* stream);
    bool Running() const { return thread_ != nullptr; }
    // What was written since the last call, once it has all been forwarded.
    std::string Take();
    // The stream goes where it went before; what is still in the pipe is forwarded first.
    void Stop();

private:
    static DWORD WINAPI Pump(void* self);
    void Forward(const char* bytes, std::size_t size);
    // The descriptor kept of where the stream went, the pipe's end, the event, the thread.
    void CloseParts();

    int fd_ = -1;
    std::FILE* stream_ = nullptr;
    int saved_ = -1;                         // a descriptor of where the stream went
    HANDLE original_ = INVALID_HANDLE_VALUE; // its handle
    HANDLE read_ = nullptr;
    HANDLE thread_ = nullptr;
    HANDLE marked_ = nullptr; // set when the pump has passed the last mark
    CRITICAL_SECTION lock_;
    std::string kept_;
};
