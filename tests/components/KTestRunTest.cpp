// The test run of the designed application: the run settings, the command line
// by keys held, and a real start through MERVIK11.
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ImportPatch.h"
#include "KDataSourceInterface.h"
#include "KItem.h"
#include "KTestRun.h"
#include "KitFixture.h"
#include "KindTable.h"
#include "TestPaths.h"

namespace {

// Each test starts from a one-form application whose item is kept as m_application, plus a popup
// STATIC window whose handle ends every expected command line. Control and Shift start released,
// real starts are off, and the host answers success, so a test changes only what it checks.
class TestRun : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load("Application Orders\n  FormWindow frmMain\n");
        m_application = CKItem(m_outline, Find("Orders"));
        m_window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                 nullptr);
        // A key left held by an earlier test would change the command line, so both keys are
        // released before any run.
        Hold(false, false);
        MervikSetExecuteStarts(FALSE);
        // With the answer TRUE, RunApplication reports 1; with FALSE it reports 2, as
        // BothInterfacesRunTheApplicationAsTheTestRunDoes shows.
        MervikSetExecuteAnswer(TRUE, 0);
    }
    void TearDown() override {
        // TheHostStartsTheProgramForReal and AProgramThatDoesNotStartIsReportedAndNotMarked turn
        // real starts on, so TearDown turns them off again before the next test.
        Hold(false, false);
        MervikSetExecuteStarts(FALSE);
        DestroyWindow(m_window);
        KitFixture::TearDown();
    }
    // The thread's key state, as GetKeyState reads it.
    static void Hold(bool control, bool shift) {
        // The whole keyboard state is read first, so every key but these two keeps its state; the
        // high bit 0x80 is what GetKeyState reports as held.
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = control ? 0x80 : 0;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    void Settings(const char* text) {
        // Every call overwrites the same RunSettings property, so each case in a loop sees only
        // its own text.
        ASSERT_TRUE(HostSetItemProperty(m_outline, m_application.m_hItem, kind::RunSettings, text, 1));
    }
    static std::string LastCommand() {
        // The zeroed buffer gives an empty string when nothing has been recorded yet.
        char buffer[2048] = {};
        MervikLastExecuted(buffer, sizeof buffer);
        return buffer;
    }
    // These are the three numbers the run appends to each command: the outline, the application
    // item and the window handle cut to unsigned, each after one space.
    std::string Numbers() const {
        return " " + std::to_string(m_outline) + " " + std::to_string(m_application.m_hItem) + " " +
               std::to_string(unsigned(reinterpret_cast<ULONG_PTR>(m_window)));
    }
    // The running test program plays the IDE, so the expected "-r" command lines start with its
    // own path.
    static std::string Ide() {
        char path[520] = {};
        GetModuleFileNameA(nullptr, path, sizeof path);
        return path;
    }

    CKItem m_application;
    HWND m_window = nullptr;
};

// The text is split at its first five commas into six fields; "no commas at all" puts the whole
// text in the sixth field and leaves the first four empty. The flags follow the table, not any
// general rule: "nY" as the fifth field gives flagA 1, while "yes" as the sixth gives flagB 0.
TEST_F(TestRun, RunSettingsSplitAtTheFirstFiveCommas) {
    const struct {
        const char* text;
        const char *path, *arguments, *third, *fourth;
        int flagA, flagB;
    } cases[] = {
        {"D:\\A\\B.EXE,/demo,three,four,yes,y", "D:\\A\\B.EXE", "/demo", "three", "four", 1, 1},
        {"D:\\A\\B.EXE,,,,,", "D:\\A\\B.EXE", "", "", "", 0, 0},
        {"no commas at all", "", "", "", "", 0, 0}, // the whole text is the sixth field
        {"p,a,3,4,nY,yes", "p", "a", "3", "4", 1, 0},
        {"p,a,3,4,N,Y,extra", "p", "a", "3", "4", 0, 0}, // the sixth field is "Y,extra"
    };
    for (const auto& c : cases) {
        Settings(c.text);
        CKString path, arguments, third, fourth;
        // Starting the flags at -1 shows whether GetRunSettings wrote both of them.
        int flagA = -1, flagB = -1;
        ASSERT_TRUE(GetRunSettings(m_application, path, arguments, third, fourth, flagA, flagB));
        EXPECT_STREQ(c.path, path) << c.text;
        EXPECT_STREQ(c.arguments, arguments) << c.text;
        EXPECT_STREQ(c.third, third) << c.text;
        EXPECT_STREQ(c.fourth, fourth) << c.text;
        EXPECT_EQ(c.flagA, flagA) << c.text;
        EXPECT_EQ(c.flagB, flagB) << c.text;
    }
}

// Without a RunSettings property, GetRunSettings returns false and leaves every output as it found
// it ("kept", 7). RunApplication then returns 0, records no command and marks nothing modified.
TEST_F(TestRun, WithoutRunSettingsNothingIsReadOrStarted) {
    CKString path("kept");
    int flagA = 7, flagB = 7;
    CKString arguments, third, fourth;
    EXPECT_FALSE(GetRunSettings(m_application, path, arguments, third, fourth, flagA, flagB));
    EXPECT_STREQ("kept", path);
    EXPECT_EQ(7, flagA);
    // The host keeps its last command across tests, so an unchanged record is the proof that
    // nothing was started.
    std::string before = LastCommand();
    EXPECT_EQ(0, RunApplication(m_application, m_window));
    EXPECT_EQ(before, LastCommand());
    EXPECT_EQ(0u, MervikItemModifiedFlags(m_outline, m_application.m_hItem));
}

// A command is the path, two spaces and the arguments. A path ending in .APP runs under the IDE
// with -r and the path in quotes. Control turns an .EXE into its .APP, so "D:\A\B.EXE" becomes -r
// "D:\A\B.APP". A lower-case extension is written ".APP" while the name keeps its case. Shift puts
// the debugger's path in front of the whole line. A path without an extension gets ".EXE":
// "ORDERS" becomes "ORDERS.EXE", and an empty path becomes ".EXE" alone.
TEST_F(TestRun, TheCommandLineFollowsTheSettingsAndTheKeysHeld) {
    const std::string debugger = "V:\\BIN\\MSVC.EXE ";
    const struct {
        const char* settings;
        bool control, shift;
        std::string expected; // before the three numbers
    } cases[] = {
        {"D:\\APPS\\ORDERS.EXE,/demo,,,,", false, false, "D:\\APPS\\ORDERS.EXE  /demo"},
        {"D:\\APPS\\ORDERS.APP,/demo,,,,", false, false,
         Ide() + " -r  \"D:\\APPS\\ORDERS.APP\" /demo"},
        {"D:\\A\\B.EXE,,,,,", false, false, "D:\\A\\B.EXE  "},
        {"D:\\A\\B.EXE,,,,,", true, false, Ide() + " -r  \"D:\\A\\B.APP\" "},
        {"D:\\A\\b.app,x,,,,", false, false, Ide() + " -r  \"D:\\A\\b.APP\" x"},
        {"D:\\A\\B.EXE,x,,,,", false, true, debugger + "D:\\A\\B.EXE  x"},
        {"D:\\A\\B.EXE,x,,,,", true, true, debugger + Ide() + " -r  \"D:\\A\\B.APP\" x"},
        {"no commas", false, false, ".EXE  "},
        {"ORDERS,,,,,", false, false, "ORDERS.EXE  "},
    };
    for (const auto& c : cases) {
        Settings(c.settings);
        Hold(c.control, c.shift);
        // Every case is a started run, 1, since the host answers success.
        EXPECT_EQ(1, RunApplication(m_application, m_window)) << c.settings;
        EXPECT_EQ(c.expected + Numbers(), LastCommand())
            << c.settings << (c.control ? " +Control" : "") << (c.shift ? " +Shift" : "");
    }
    // Starting runs marks the application item as modified, unlike the refused runs in the other
    // tests.
    EXPECT_NE(0u, MervikItemModifiedFlags(m_outline, m_application.m_hItem));
}

// Both interfaces answer as the free function does: 0 without run settings, then 1 or 2 as the
// host answers. The data source interface is reached through its CKZarvoObjectInterface base.
TEST_F(TestRun, BothInterfacesRunTheApplicationAsTheTestRunDoes) {
    CKZarvoObjectInterface component;
    CKDataSourceInterface dataSource;
    EXPECT_EQ(0, component.RunApplication(m_application, m_window)) << "no run settings yet";
    Settings("D:\\APPS\\ORDERS.EXE,/demo,,,,");
    for (CKZarvoObjectInterface* object :
         {&component, static_cast<CKZarvoObjectInterface*>(&dataSource)}) {
        // The previous pass ended with the answer FALSE, so each pass sets TRUE again first.
        MervikSetExecuteAnswer(TRUE, 0);
        EXPECT_EQ(1, object->RunApplication(m_application, m_window));
        EXPECT_EQ("D:\\APPS\\ORDERS.EXE  /demo" + Numbers(), LastCommand());
        MervikSetExecuteAnswer(FALSE, 0);
        EXPECT_EQ(2, object->RunApplication(m_application, m_window));
    }
}

TEST_F(TestRun, APathOrCommandTooLongForItsBufferIsNotStarted) {
    std::string before = LastCommand();
    Settings(("C:\\" + std::string(600, 'p') + ".EXE,x,,,,").c_str());
    // A too-long path, directory or argument list gives 2, the same result as a host refusing the
    // start, yet the host is never called.
    EXPECT_EQ(2, RunApplication(m_application, m_window));
    Settings(("C:\\" + std::string(300, 'd') + "\\B.EXE,x,,,,").c_str()); // a directory over 255
    EXPECT_EQ(2, RunApplication(m_application, m_window));
    Settings(("C:\\B.EXE," + std::string(600, 'a') + ",,,,").c_str()); // arguments over 520
    EXPECT_EQ(2, RunApplication(m_application, m_window));
    EXPECT_EQ(before, LastCommand()) << "nothing reached the host";
    EXPECT_EQ(0u, MervikItemModifiedFlags(m_outline, m_application.m_hItem));
}

// The host's start as the test run calls it, recorded and passed on.
std::vector<std::string> g_hostCalls;
// The real host functions are saved before the patch so that each recorder can still pass its call
// on.
BOOL(WINAPI* g_setExecuting)(BOOL) = nullptr;
BOOL(WINAPI* g_execute)(const char*, int, DWORD*) = nullptr;
BOOL WINAPI RecordSetExecuting(BOOL executing) {
    g_hostCalls.push_back("executing " + std::to_string(executing));
    return g_setExecuting(executing);
}
// Only the mode and whether a result slot was given are recorded, not the command itself.
BOOL WINAPI RecordExecute(const char* command, int mode, DWORD* result) {
    g_hostCalls.push_back("execute mode " + std::to_string(mode) + (result ? " slot" : " no slot"));
    return g_execute(command, mode, result);
}

// ImportPatch redirects calls to both host functions to the recorders; a Slots() count above zero
// asserts that each patch found something to redirect.
TEST_F(TestRun, TheStartIsBracketedAsExecutingAndAsksForModeOne) {
    g_setExecuting = &HostSetExecuting;
    g_execute = &HostExecute;
    ImportPatch executing(reinterpret_cast<const void*>(g_setExecuting),
                          reinterpret_cast<const void*>(&RecordSetExecuting));
    ImportPatch execute(reinterpret_cast<const void*>(g_execute),
                        reinterpret_cast<const void*>(&RecordExecute));
    ASSERT_GT(executing.Slots(), 0);
    ASSERT_GT(execute.Slots(), 0);
    Settings("D:\\APPS\\ORDERS.EXE,/demo,,,,");
    // Whatever the host answers, the start is always "executing 1", execute in mode 1 with a
    // result slot, then "executing 0", so the executing state is cleared after a failed start as
    // well.
    for (BOOL answer : {TRUE, FALSE}) {
        g_hostCalls.clear();
        MervikSetExecuteAnswer(answer, 0);
        EXPECT_EQ(answer ? 1 : 2, RunApplication(m_application, m_window));
        EXPECT_EQ((std::vector<std::string>{"executing 1", "execute mode 1 slot", "executing 0"}),
                  g_hostCalls)
            << answer;
    }
    g_hostCalls.clear();
    // Arguments of 600 characters are refused before either host call, so nothing is bracketed.
    Settings(("C:\\B.EXE," + std::string(600, 'a') + ",,,,").c_str());
    EXPECT_EQ(2, RunApplication(m_application, m_window));
    EXPECT_TRUE(g_hostCalls.empty()) << "nothing started, nothing bracketed";
}

// A real program is started, with the output file's path as its arguments, and the test waits on a
// named event instead of a fixed time.
TEST_F(TestRun, TheHostStartsTheProgramForReal) {
    MervikSetExecuteStarts(TRUE);
    std::string probe = BinaryFolder() + "run_probe.exe";
    std::string output = BinaryFolder() + "run_probe_output.txt";
    DeleteFileA(output.c_str());
    // The probe sets it once its file is whole. A program's start under Wine takes
    // seconds on a busy machine, so the wait is for the probe, not for a time; the
    // bound only keeps a probe that never comes from outlasting ctest's own limit.
    HANDLE wrote = CreateEventA(nullptr, TRUE, FALSE, "KorvalRunProbeWritten");
    ASSERT_NE(nullptr, wrote);
    Settings((probe + "," + output + ",,,,").c_str());
    int started = RunApplication(m_application, m_window);
    // The wait happens only after a real start, so a failed one does not spend 90 seconds. The
    // handle is closed before the assertions, so a failed assertion cannot leak it.
    DWORD waited = started == 1 ? WaitForSingleObject(wrote, 90000) : WAIT_FAILED;
    CloseHandle(wrote);
    ASSERT_EQ(1, started);
    EXPECT_NE(0u, MervikItemModifiedFlags(m_outline, m_application.m_hItem));
    ASSERT_EQ(WAIT_OBJECT_0, waited) << "the probe never wrote its file";

    std::ifstream in(output, std::ios::binary);
    std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    // The expected path ends in ".EXE" instead of ".exe": the run writes the extension in upper
    // case, so ".../run_probe.exe" becomes ".../run_probe.EXE".
    std::string path = probe.substr(0, probe.size() - 4) + ".EXE";
    EXPECT_EQ(path + "  " + output + Numbers(), written);
    DeleteFileA(output.c_str());
}

// A program that cannot be started gives 2 and leaves the application unmarked.
TEST_F(TestRun, AProgramThatDoesNotStartIsReportedAndNotMarked) {
    MervikSetExecuteStarts(TRUE);
    Settings((BinaryFolder() + "no_such_program.exe,,,,,").c_str());
    EXPECT_EQ(2, RunApplication(m_application, m_window));
    EXPECT_EQ(0u, MervikItemModifiedFlags(m_outline, m_application.m_hItem));
}

} // namespace
