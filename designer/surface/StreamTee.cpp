#include "StreamTee.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>

namespace {

// Written after whatever a command wrote: when the pump reaches it, all before it has
// been forwarded.  Bytes no output of the designer holds; the pump takes them out.
constexpr char kMark[] = "\x1e\x1f" "designer log mark" "\x1f\x1e";
constexpr std::size_t kMarkSize = sizeof kMark - 1;

DWORD StdHandleOf(int fd) {
    return fd == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
}

} // namespace

void StreamTee::CloseParts() {
    if (saved_ != -1)
        _close(saved_);
    saved_ = -1;
    for (HANDLE* handle : {&read_, &marked_, &thread_}) {
        if (*handle != nullptr)
            CloseHandle(*handle);
        *handle = nullptr;
    }
}

bool StreamTee::Start(int fd, std::FILE* stream) {
    if (Running())
        return true;
    std::fflush(stream);
    HANDLE write = nullptr;
    if (!CreatePipe(&read_, &write, nullptr, 1 << 16))
        return false;
    // The pipe writes as the stream did: text mode stays text mode (LF becomes CR LF).
    int mode = _setmode(fd, _O_BINARY);
    if (mode != -1)
        _setmode(fd, mode);
    int pipeFd = _open_osfhandle(reinterpret_cast<intptr_t>(write),
                                 _O_WRONLY | (mode == -1 ? _O_TEXT : mode));
    if (pipeFd == -1)
        CloseHandle(write);
    saved_ = _dup(fd);
    marked_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (pipeFd == -1 || saved_ == -1 || marked_ == nullptr || _dup2(pipeFd, fd) == -1) {
        if (pipeFd != -1)
            _close(pipeFd);
        CloseParts();
        return false;
    }
    _close(pipeFd);
    original_ = reinterpret_cast<HANDLE>(_get_osfhandle(saved_));
    fd_ = fd;
    stream_ = stream;
    InitializeCriticalSection(&lock_);
    // Whatever writes to the standard handle rather than through the C runtime goes the
    // same way, so that the order of the lines stays as written.
    SetStdHandle(StdHandleOf(fd), reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
    thread_ = CreateThread(nullptr, 0, Pump, this, 0, nullptr);
    if (thread_ == nullptr) {
        _dup2(saved_, fd);
        SetStdHandle(StdHandleOf(fd), reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
        CloseParts();
        DeleteCriticalSection(&lock_);
        return false;
    }
    return true;
}

void StreamTee::Forward(const char* bytes, std::size_t size) {
    if (size == 0)
        return;
    for (std::size_t done = 0; done < size;) {
        DWORD written = 0;
        if (!WriteFile(original_, bytes + done, static_cast<DWORD>(size - done), &written,
                       nullptr) ||
            written == 0)
            break; // where the stream went is gone: the copy is still kept
        done += written;
    }
    EnterCriticalSection(&lock_);
    kept_.append(bytes, size);
    LeaveCriticalSection(&lock_);
}

DWORD WINAPI StreamTee::Pump(void* self) {
    auto tee = static_cast<StreamTee*>(self);
    std::string pending;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(tee->read_, chunk, sizeof chunk, &got, nullptr) && got > 0) {
        pending.append(chunk, got);
        for (std::size_t at; (at = pending.find(kMark, 0, kMarkSize)) != std::string::npos;) {
            tee->Forward(pending.data(), at);
            pending.erase(0, at + kMarkSize);
            SetEvent(tee->marked_);
        }
        // Bytes that may begin a mark wait for the rest of it.
        std::size_t keep = 0;
        for (std::size_t n = std::min(pending.size(), kMarkSize - 1); n > 0; --n)
            if (pending.compare(pending.size() - n, n, kMark, n) == 0) {
                keep = n;
                break;
            }
        tee->Forward(pending.data(), pending.size() - keep);
        pending.erase(0, pending.size() - keep);
    }
    tee->Forward(pending.data(), pending.size());
    SetEvent(tee->marked_);
    return 0;
}

std::string StreamTee::Take() {
    if (!Running())
        return std::string();
    std::fflush(stream_);
    if (_write(fd_, kMark, kMarkSize) == static_cast<int>(kMarkSize))
        WaitForSingleObject(marked_, 10000);
    EnterCriticalSection(&lock_);
    std::string text;
    text.swap(kept_);
    LeaveCriticalSection(&lock_);
    return text;
}

void StreamTee::Stop() {
    if (!Running())
        return;
    std::fflush(stream_);
    // The pipe's last writer goes: the pump forwards what is left and ends (it is waited
    // for as a write to the stream itself would be).
    _dup2(saved_, fd_);
    SetStdHandle(StdHandleOf(fd_), reinterpret_cast<HANDLE>(_get_osfhandle(fd_)));
    WaitForSingleObject(thread_, INFINITE);
    CloseParts();
    DeleteCriticalSection(&lock_);
}
