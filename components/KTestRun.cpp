#include "KTestRun.h"

#include <cstring>

#include "KItem.h"
#include "KindTable.h"

namespace {

const char kRunOption[] = " -r ";
const char kDebuggerPrefix[] = "V:\\BIN\\MSVC.EXE ";
const char kProgramExtension[] = ".EXE";
const char kSourceExtension[] = ".APP";
const char kFallbackIde[] = "TOLVAN11.EXE";

// The buffers the paths and the command are built in: a path or the command
// holds 520 characters with its NUL, a part of a split path 256, the drive 4.
// A path, part or command that does not fit is refused, never cut: the run is
// then not started.
const int kPathBuffer = 520;
const int kPartBuffer = 256;
const int kDriveBuffer = 4;

struct PathParts {
    CString drive, directory, name, extension;
};

// Splits as Windows does: "X:" first, the directory up to the last separator
// (both slashes count), the extension from the name's last dot.  FALSE when a
// part does not fit its buffer.
BOOL SplitPath(const CString& path, PathParts& parts) {
    const char* text = path;
    const char* rest = text;
    if (path.GetLength() >= 2 && text[1] == ':')
        rest = text + 2;
    const char* lastSeparator = nullptr;
    for (const char* p = rest; *p != '\0'; ++p)
        if (*p == '\\' || *p == '/')
            lastSeparator = p;
    const char* nameStart = lastSeparator != nullptr ? lastSeparator + 1 : rest;
    const char* dot = std::strrchr(nameStart, '.');
    const char* nameEnd = dot != nullptr ? dot : nameStart + std::strlen(nameStart);
    parts.drive = CString(text, int(rest - text));
    parts.directory = CString(rest, int(nameStart - rest));
    parts.name = CString(nameStart, int(nameEnd - nameStart));
    parts.extension = CString(nameEnd);
    return parts.drive.GetLength() < kDriveBuffer && parts.directory.GetLength() < kPartBuffer &&
           parts.name.GetLength() < kPartBuffer && parts.extension.GetLength() < kPartBuffer;
}

// The text before the first comma, taken off the front of rest; empty, with
// rest as it was, when there is no comma.
CString NextField(CString& rest) {
    int comma = rest.Find(',');
    if (comma < 0)
        return CString();
    CString field = rest.Left(comma);
    rest = rest.Mid(comma + 1);
    return field;
}

bool KeyDown(int key) { return GetKeyState(key) < 0; }

} // namespace

BOOL GetRunSettings(CKItem& application, CKString& programPath, CKString& arguments,
                    CKString& third, CKString& fourth, int& flagA, int& flagB) {
    CString rest;
    if (!application.GetProperty(kind::RunSettings, rest))
        return 0;
    CString fields[5];
    for (CString& field : fields)
        field = NextField(rest);
    programPath = fields[0];
    arguments = fields[1];
    third = fields[2];
    fourth = fields[3];
    flagA = fields[4].Find('Y') >= 0 || fields[4].Find('y') >= 0 ? 1 : 0;
    flagB = rest.CompareNoCase("Y") == 0 ? 1 : 0;
    return 1;
}

int RunApplication(CKItem& application, HWND window) {
    CKString programPath, arguments, third, fourth;
    int flagA = 0, flagB = 0;
    if (!GetRunSettings(application, programPath, arguments, third, fourth, flagA, flagB))
        return 0;
    bool inIde = KeyDown(VK_CONTROL);
    bool shift = KeyDown(VK_SHIFT);

    char ideBuffer[kPathBuffer] = {};
    DWORD ideLength = GetModuleFileNameA(nullptr, ideBuffer, kPathBuffer);
    bool fits = ideLength < DWORD(kPathBuffer) && programPath.GetLength() < kPathBuffer;
    CString ide = ideLength > 0 && fits ? CString(ideBuffer) : CString(kFallbackIde);

    PathParts parts;
    fits = SplitPath(programPath, parts) && fits;
    if (parts.extension.CompareNoCase(kSourceExtension) == 0)
        inIde = true;
    CString path = parts.drive + parts.directory + parts.name +
                   (inIde ? kSourceExtension : kProgramExtension);
    fits = fits && path.GetLength() < kPathBuffer;

    int result = 2;
    CString command;
    if (fits) {
        CString prefix = shift ? kDebuggerPrefix : "";
        // Handles go out as unsigned 32-bit numbers: window handles have 32
        // significant bits in both widths.
        unsigned outline = unsigned(application.m_hOutline);
        unsigned long item = application.m_hItem;
        unsigned windowNumber = unsigned(reinterpret_cast<ULONG_PTR>(window));
        if (inIde) {
            CString head = prefix + ide + kRunOption;
            command.Format("%s \"%s\" %s %u %lu %u", static_cast<const char*>(head),
                           static_cast<const char*>(path), static_cast<const char*>(arguments),
                           outline, item, windowNumber);
        } else {
            CString head = prefix + path + " ";
            command.Format("%s %s %u %lu %u", static_cast<const char*>(head),
                           static_cast<const char*>(arguments), outline, item, windowNumber);
        }
        fits = command.GetLength() < kPathBuffer; // long arguments make a long command
    }
    if (fits) {
        DWORD started = 0;
        HostSetExecuting(1);
        BOOL ran = HostExecute(command, 1, &started);
        HostSetExecuting(0);
        if (ran) {
            application.MarkModified(0, 0);
            result = 1;
        }
    }
    BringWindowToTop(window);
    return result;
}
