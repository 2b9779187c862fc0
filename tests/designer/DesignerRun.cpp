#include "DesignerRun.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "TestPaths.h"

namespace {

// The output as text: a console program's line ends are CR LF.
void Drain(HANDLE pipe, std::string& text) {
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lines += text[i];
    text = lines;
}

} // namespace

DesignerResult RunDesigner(const std::string& folder, const std::vector<std::string>& args,
                           const std::string& input) {
    DesignerResult result;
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
    CloseHandle(inRead);
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (started) {
        std::thread out([&] { Drain(outRead, result.out); });
        std::thread err([&] { Drain(errRead, result.err); });
        DWORD written = 0;
        if (!input.empty())
            WriteFile(inWrite, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
        CloseHandle(inWrite);
        inWrite = nullptr;
        if (WaitForSingleObject(process.hProcess, 90000) == WAIT_TIMEOUT)
            TerminateProcess(process.hProcess, 99);
        out.join();
        err.join();
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        result.exitCode = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    if (inWrite != nullptr)
        CloseHandle(inWrite);
    CloseHandle(outRead);
    CloseHandle(errRead);
    return result;
}

std::string NewTempFolder(const char* prefix) {
    char base[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, base);
    static int counter = 0;
    std::string folder = std::string(base) + prefix + std::to_string(GetCurrentProcessId()) +
                         "_" + std::to_string(++counter) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

std::string Fixture(const char* name) {
    return ReadText(BinaryFolder() + "fixtures\\designer\\" + name);
}
