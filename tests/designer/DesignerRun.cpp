/*
 * Starts designer.exe in a given folder with its standard input, output and error on anonymous
 * pipes, writes the given input, and returns the output and error text, with CR LF turned into LF,
 * plus the exit code. While waiting for the child to end, both pipes are drained every 10 ms, so a
 * chatty child does not stall on a full pipe. The other helpers give each test its own temporary
 * folder, read and write whole files byte for byte, and load fixtures from the binaries folder.
 */
#include "DesignerRun.h"

#include <windows.h>

#include <fstream>
#include <iterator>

#include "TestPaths.h"

namespace {

// Reads what the pipe holds now, without waiting for more.
void TakeAvailable(HANDLE pipe, std::string& text) {
    DWORD available = 0;
    // PeekNamedPipe reports the waiting byte count without blocking; the loop ends when nothing is
    // waiting or the pipe fails.
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        std::string chunk(available, '\0');
        DWORD read = 0;
        if (!ReadFile(pipe, &chunk[0], available, &read, nullptr) || read == 0)
            return;
        // ReadFile may return fewer bytes than were reported, so only the bytes actually read are
        // appended.
        text.append(chunk, 0, read);
    }
}

// The output as text: a console program's line ends are CR LF.
std::string AsText(const std::string& output) {
    std::string lines;
    for (std::size_t i = 0; i < output.size(); ++i)
        if (!(output[i] == '\r' && i + 1 < output.size() && output[i + 1] == '\n'))
            lines += output[i];
    return lines;
}

} // namespace

DesignerResult RunDesigner(const std::string& folder, const std::vector<std::string>& args,
                           const std::string& input) {
    DesignerResult result;
    // All six pipe ends are created inheritable. The calls just below then make the parent's ends
    // non-inheritable, so the child cannot hold its own stdin write end open.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE inRead, inWrite, outRead, outWrite, errRead, errWrite;
    if (!CreatePipe(&inRead, &inWrite, &inherit, 0) || !CreatePipe(&outRead, &outWrite, &inherit, 0) ||
        !CreatePipe(&errRead, &errWrite, &inherit, 0))
        return result;
    SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    std::string exe = BinaryFolder() + "designer.exe";
    std::string line = "\"" + exe + "\"";
    for (const std::string& arg : args)
        line += " \"" + arg + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process = {};
    BOOL started = CreateProcessA(exe.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr,
                                  folder.c_str(), &startup, &process);
    if (!started)
        result.err = "designer.exe did not start: error " + std::to_string(GetLastError());
    // The child has its own copies of these ends; closing the parent's copies means they close
    // when the child exits.
    CloseHandle(inRead);
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (started) {
        DWORD written = 0;
        if (!input.empty())
            WriteFile(inWrite, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
        // Closing the write end gives the child end of input after the whole input is written.
        CloseHandle(inWrite);
        // The output is read while the program runs and up to its end, not to the pipes'
        // end: a process the program's first window starts (the display's desktop) may
        // keep the pipes open long after.
        std::string out, err;
        DWORD startedAt = GetTickCount();
        for (;;) {
            bool ended = WaitForSingleObject(process.hProcess, 10) == WAIT_OBJECT_0;
            // The pipes are read after each wait, so output written just before exit is still
            // collected on the final pass.
            TakeAvailable(outRead, out);
            TakeAvailable(errRead, err);
            if (ended)
                break;
            if (GetTickCount() - startedAt > 90000)
                TerminateProcess(process.hProcess, 99);
        }
        result.out = AsText(out);
        result.err = AsText(err);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        // An exception status such as 0xC0000005 becomes a negative int here.
        result.exitCode = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        CloseHandle(inWrite);
    }
    CloseHandle(outRead);
    CloseHandle(errRead);
    return result;
}

std::string NewTempFolder(const char* prefix) {
    char base[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, base);
    // The process id plus this counter keeps folder names distinct between calls and between test
    // processes running at once.
    static int counter = 0;
    std::string folder = std::string(base) + prefix + std::to_string(GetCurrentProcessId()) +
                         "_" + std::to_string(++counter) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

void RemoveTempFolder(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // Only files are deleted, so RemoveDirectoryA succeeds only if no subfolder is left.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((folder + found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

std::string ReadText(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteText(const std::string& path, const std::string& text) {
    // Binary mode keeps LF from becoming CR LF on disk.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

std::string Fixture(const char* name) {
    return ReadText(BinaryFolder() + "fixtures\\designer\\" + name);
}
