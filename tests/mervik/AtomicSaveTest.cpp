// MervikSaveOutlineFile writes whole or not at all: the previous file kept as .bak,
// failures that leave the folder as it was and say why, and writers killed
// half-way through a large save.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "DesignerRun.h"
#include "MervikApi.h"
#include "TestPaths.h"
#include "WriterOutlines.h"

namespace {

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The names in a folder, sorted.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name != "." && name != "..")
                names.push_back(name);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    std::sort(names.begin(), names.end());
    return names;
}

DWORD LoadText(const std::string& text) {
    int line = 0;
    char message[256] = {};
    DWORD outline = MervikLoadOutlineText(text.c_str(), &line, message, sizeof message);
    EXPECT_NE(0u, outline) << line << ": " << message;
    return outline;
}

std::string SaveFailure() {
    char reason[512] = {};
    MervikSaveFailure(reason, sizeof reason);
    return reason;
}

struct TempFolder {
    std::string path = NewTempFolder("atomic_save_");
    ~TempFolder() {
        for (const std::string& name : Listing(path)) {
            SetFileAttributesA((path + name).c_str(), FILE_ATTRIBUTE_NORMAL);
            RemoveDirectoryA((path + name).c_str());
        }
        RemoveTempFolder(path);
    }
};

TEST(AtomicSave, ThePreviousVersionIsKeptAsBak) {
    TempFolder folder;
    const std::string target = folder.path + "orders.outline";
    const std::string first = "Application First\n", second = "Application Second\n",
                      third = "Application Third\n";
    DWORD o1 = LoadText(first), o2 = LoadText(second), o3 = LoadText(third);

    ASSERT_TRUE(MervikSaveOutlineFile(o1, target.c_str())) << SaveFailure();
    EXPECT_EQ(first, ReadText(target));
    EXPECT_EQ(std::vector<std::string>{"orders.outline"}, Listing(folder.path));
    EXPECT_EQ("", SaveFailure());

    ASSERT_TRUE(MervikSaveOutlineFile(o2, target.c_str())) << SaveFailure();
    EXPECT_EQ(second, ReadText(target));
    EXPECT_EQ(first, ReadText(target + ".bak"));

    ASSERT_TRUE(MervikSaveOutlineFile(o3, target.c_str())) << SaveFailure();
    EXPECT_EQ(third, ReadText(target));
    EXPECT_EQ(second, ReadText(target + ".bak"));
    std::vector<std::string> expected{"orders.outline", "orders.outline.bak"};
    EXPECT_EQ(expected, Listing(folder.path)); // no temporary file stays
}

// Each failing save leaves the target, its .bak and the folder as they were, says
// why in words and through GetLastError, and the same outline then saves elsewhere.
TEST(AtomicSave, AFailingSaveChangesNothingAndSaysWhy) {
    TempFolder folder;
    const std::string kept = folder.path + "kept.outline";
    const std::string readOnly = folder.path + "locked.outline";
    const std::string aFolder = folder.path + "folder.outline";
    WriteText(kept, "Application Kept\n");
    WriteText(kept + ".bak", "Application KeptBefore\n");
    WriteText(readOnly, "Application Locked\n");
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(CreateDirectoryA(aFolder.c_str(), nullptr));
    DWORD outline = LoadText("Application New\n  FormWindow frmNew\n");

    struct Case {
        const char* what;
        std::string path;
        DWORD error;
    } cases[] = {
        {"no such folder", folder.path + "missing\\new.outline", ERROR_PATH_NOT_FOUND},
        {"a read-only target", readOnly, ERROR_ACCESS_DENIED},
        {"a folder in the target's place", aFolder, ERROR_DIRECTORY},
        {"a temporary name held by a folder", kept, ERROR_ACCESS_DENIED},
    };
    ASSERT_TRUE(CreateDirectoryA((kept + ".saving").c_str(), nullptr));
    const std::vector<std::string> before = Listing(folder.path);
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_FALSE(MervikSaveOutlineFile(outline, c.path.c_str())) << c.what;
        DWORD error = GetLastError();
        std::string reason = SaveFailure();
        EXPECT_EQ(c.error, error) << c.what << ": " << reason;
        EXPECT_NE(std::string::npos, reason.find(c.path)) << c.what << ": " << reason;
        EXPECT_NE(std::string::npos, reason.find("(error ")) << c.what << ": " << reason;
        EXPECT_EQ(before, Listing(folder.path)) << c.what;
    }
    EXPECT_EQ("Application Kept\n", ReadText(kept));
    EXPECT_EQ("Application KeptBefore\n", ReadText(kept + ".bak"));
    EXPECT_EQ("Application Locked\n", ReadText(readOnly));

    SetLastError(0);
    EXPECT_FALSE(MervikSaveOutlineFile(0x7FFF, kept.c_str()));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    EXPECT_EQ("no such outline", SaveFailure());

    // The session saves elsewhere.
    const std::string elsewhere = folder.path + "elsewhere.outline";
    ASSERT_TRUE(MervikSaveOutlineFile(outline, elsewhere.c_str())) << SaveFailure();
    EXPECT_EQ("Application New\n  FormWindow frmNew\n", ReadText(elsewhere));
}

// A writer saving a large outline again and again, killed with TerminateProcess at
// points spread over its saves: the file is always the old outline or one of the
// two versions, whole, and so is its .bak.
TEST(AtomicSave, KilledWritersLeaveTheOldOrTheNewOutlineWhole) {
    const int items = 40000, kills = 16;
    TempFolder folder;
    const std::string target = folder.path + "large.outline";
    const std::string old = OldOutline(), a = WriterOutline('a', items),
                      b = WriterOutline('b', items);
    WriteText(target, old);

    std::string exe = BinaryFolder() + "outline_writer.exe";
    double savePeriod = 0; // milliseconds, measured by the first run
    int found[3] = {}, midSave = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
        HANDLE outRead, outWrite;
        ASSERT_TRUE(CreatePipe(&outRead, &outWrite, &inherit, 0));
        SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
        std::string line = "\"" + exe + "\" \"" + target + "\" " + std::to_string(items);
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = outWrite;
        startup.hStdError = outWrite;
        PROCESS_INFORMATION process = {};
        // Starting the writer is this test's harness, not the save it checks: Wine once
        // refused one start right after a kill in a fresh prefix, so a refused start is
        // tried once more and both refusals are told if it is refused again.
        BOOL started = CreateProcessA(exe.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
        DWORD firstError = started ? 0 : GetLastError();
        if (!started) {
            Sleep(200);
            started = CreateProcessA(exe.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr,
                                     nullptr, &startup, &process);
        }
        ASSERT_TRUE(started) << "run " << kill << ": error " << firstError << ", then error "
                             << GetLastError();
        CloseHandle(outWrite);
        // Its output up to "ready", and on the first run up to four saves to time them.
        std::string out;
        DWORD readyAt = 0;
        int wanted = kill == 0 ? 4 : 0;
        for (;;) {
            char chunk[256];
            DWORD got = 0;
            if (!ReadFile(outRead, chunk, sizeof chunk, &got, nullptr) || got == 0)
                break;
            out.append(chunk, got);
            if (readyAt == 0 && out.find("ready") != std::string::npos)
                readyAt = GetTickCount();
            std::size_t saves = 0;
            for (std::size_t at = out.find("saved"); at != std::string::npos;
                 at = out.find("saved", at + 1))
                ++saves;
            if (readyAt != 0 && saves >= static_cast<std::size_t>(wanted))
                break;
        }
        ASSERT_NE(0u, readyAt) << out;
        if (kill == 0)
            savePeriod = std::max(1.0, (GetTickCount() - readyAt) / 4.0);
        else // spread over three saves, at points no two runs share
            Sleep(static_cast<DWORD>(savePeriod * 3 * ((kill * 7) % kills) / kills));
        ASSERT_TRUE(TerminateProcess(process.hProcess, 9));
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        CloseHandle(outRead);

        std::string now = ReadText(target);
        ASSERT_TRUE(now == old || now == a || now == b)
            << "kill " << kill << ": the file holds " << now.size() << " bytes of neither version";
        ++found[now == old ? 0 : now == a ? 1 : 2];
        if (Exists(target + ".bak")) {
            std::string bak = ReadText(target + ".bak");
            ASSERT_TRUE(bak == old || bak == a || bak == b) << "kill " << kill;
        }
        midSave += Exists(target + ".saving") ? 1 : 0;
    }
    std::printf("%d kills (a save every %.0f ms): the old outline %d, version a %d, version b "
                "%d times, %d kills during a save; nothing else\n",
                kills, savePeriod, found[0], found[1], found[2], midSave);
    EXPECT_GT(found[1] + found[2], 0); // the kills did land among the saves
}

} // namespace
