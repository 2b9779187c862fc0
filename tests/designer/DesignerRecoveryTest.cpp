// No design is lost: a save refuses to overwrite a file someone else changed, each change
// of a session is journaled before the designer answers, and the journal a session that
// died left behind is replayed onto the outline.  The crashes are real: a data-source
// module that writes through a null pointer inside DSFormatCommander.
#include <gtest/gtest.h>

#include <windows.h>

#include "DesignerRun.h"
#include "KorvalBinding.h"
#include "MervikBinding.h"
#include "Session.h"
#include "TestPaths.h"

namespace {

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class DesignerRecovery : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = NewTempFolder("recovery");
        m_orders = Fixture("orders.outline");
        ASSERT_FALSE(m_orders.empty());
        WriteText(m_folder + "orders.outline", m_orders);
    }
    void TearDown() override { RemoveTempFolder(m_folder); }
    DesignerResult Script(const std::string& script, std::vector<std::string> args) {
        WriteText(m_folder + "script.txt", script);
        args.insert(args.end(), {"--script", "script.txt"});
        return RunDesigner(m_folder, args);
    }

    std::string m_folder;
    std::string m_orders;
};

// Two sessions on one file, as two designers open it: whoever saves second has not seen
// the first one's save and is refused, naming the file, until it forces the save.
TEST_F(DesignerRecovery, ASaveOverAFileChangedOnDiskIsRefusedUntilForced) {
    MervikBinding mervik;
    ASSERT_TRUE(mervik.Load((BinaryFolder() + "MERVIK11.DLL").c_str()));
    KorvalBinding korval;
    ASSERT_TRUE(korval.Load(KorvalPath().c_str()));
    std::string path = m_folder + "orders.outline";
    std::string other = m_folder + "other.outline";
    auto run = [](DesignSession& session, const char* line, std::string& error) {
        Command command;
        EXPECT_TRUE(ParseCommand(line, command, error)) << line << ": " << error;
        return session.Execute(command, error);
    };
    std::string error;
    {
        DesignSession first(mervik, korval, nullptr), second(mervik, korval, nullptr);
        ASSERT_TRUE(first.Open(path, error)) << error;
        ASSERT_TRUE(second.Open(path, error)) << error;
        ASSERT_TRUE(run(first, "place pushbutton pbFirst in frmOrders", error)) << error;
        ASSERT_TRUE(run(second, "place pushbutton pbSecond in frmOrders", error)) << error;
        // The journal is the first one's, which holds it; the second does not take it over.
        std::string journal = ReadText(path + ".journal");
        EXPECT_TRUE(Contains(journal, "place pushbutton pbFirst in frmOrders\n")) << journal;
        EXPECT_FALSE(Contains(journal, "pbSecond")) << journal;
        ASSERT_TRUE(run(first, ("save \"" + path + "\"").c_str(), error)) << error;
        EXPECT_FALSE(Exists(path + ".journal")) << "a save of the outline ends its journal";
        std::string firstSaved = ReadText(path);
        ASSERT_TRUE(Contains(firstSaved, "pbFirst"));

        EXPECT_FALSE(run(second, ("save \"" + path + "\"").c_str(), error));
        EXPECT_TRUE(Contains(error, path + " changed on disk since this session loaded or last "
                                           "saved it")) << error;
        EXPECT_TRUE(Contains(error, "'save --force " + path + "' overwrites it")) << error;
        EXPECT_EQ(firstSaved, ReadText(path)) << "a refused save wrote the file";

        // Another spelling of the same file is the same file.
        std::string spelled = m_folder + "..\\" +
                              m_folder.substr(m_folder.find_last_of('\\', m_folder.size() - 2) + 1) +
                              "ORDERS.OUTLINE";
        EXPECT_FALSE(run(second, ("save \"" + spelled + "\"").c_str(), error)) << spelled;

        ASSERT_TRUE(run(second, ("save --force \"" + path + "\"").c_str(), error)) << error;
        EXPECT_TRUE(Contains(ReadText(path), "pbSecond"));
        EXPECT_FALSE(Contains(ReadText(path), "pbFirst"));
        // Now the first session is the one behind.
        EXPECT_FALSE(run(first, ("save \"" + path + "\"").c_str(), error));
        EXPECT_TRUE(Contains(error, "changed on disk")) << error;

        // A file the session saved is watched too; one it never touched is not.
        ASSERT_TRUE(run(first, ("save \"" + other + "\"").c_str(), error)) << error;
        WriteText(other, "changed by someone else\n");
        EXPECT_FALSE(run(first, ("save \"" + other + "\"").c_str(), error));
        EXPECT_EQ("changed by someone else\n", ReadText(other));
        ASSERT_TRUE(run(second, ("save \"" + other + "\"").c_str(), error)) << error;
    }
    FreeLibrary(korval.module);
}

const char kBeforeTheCrash[] = "place pushbutton pbNew in frmOrders\n"
                               "properties cics1\n"
                               "  set 1001 CUSTINQ2\n"
                               "  check 1004\n"
                               "  ok\n"
                               "rename df1 dfCust\n"
                               "wire dfCust to cics1 item NAME\n"
                               "place datafield dfGone in frmOrders\n"
                               "undo\n";

// A module that faults inside DSFormatCommander kills the session at 'wire ... command':
// the next session recovers every command before it, and saves the very bytes a session
// that never crashed saves.
TEST_F(DesignerRecovery, ASessionKilledByAFaultingModuleIsRecoveredWhole) {
    WriteText(m_folder + "same.outline", m_orders);
    DesignerResult reference = Script(std::string(kBeforeTheCrash) + "save same.outline\n",
                                      {"same.outline"});
    ASSERT_EQ(0, reference.exitCode) << reference.out << reference.err;
    EXPECT_FALSE(Exists(m_folder + "same.outline.journal")) << "a normal end left its journal";

    SetEnvironmentVariableA("DSFAULT_CRASH", "1");
    DesignerResult crashed =
        Script(std::string(kBeforeTheCrash) + "wire pb1 to tx1 command Commit\nsave x.outline\n",
               {"--module", "DSFAULT.DLL", "orders.outline"});
    SetEnvironmentVariableA("DSFAULT_CRASH", nullptr);
    // Killed by the fault: an exception's status, not an exit code of the designer's. The
    // access violation's own (0xC0000005) natively; qemu-i386 under 32-bit Wine delivers the
    // same null write as another exception status.
    EXPECT_EQ(0xC0000000u, static_cast<DWORD>(crashed.exitCode) & 0xC0000000u)
        << std::hex << crashed.exitCode << crashed.out << crashed.err;
    EXPECT_TRUE(Contains(crashed.out, "DSEnumCommands(tx1) = 5")) << crashed.out;
    EXPECT_FALSE(Contains(crashed.out, "DSFormatCommander(pb1)")) << crashed.out;
    EXPECT_EQ(m_orders, ReadText(m_folder + "orders.outline"));
    std::string journal = ReadText(m_folder + "orders.outline.journal");
    EXPECT_TRUE(Contains(journal, kBeforeTheCrash)) << journal;
    EXPECT_FALSE(Contains(journal, "wire pb1")) << journal;

    // Opened again, the session says what it found; a command that changes nothing keeps it.
    DesignerResult told = RunDesigner(m_folder, {"orders.outline", "-c", "print"});
    EXPECT_EQ(0, told.exitCode) << told.err;
    EXPECT_TRUE(Contains(told.out, "orders.outline.journal: a session on orders.outline did "
                                   "not end; the 6 commands it gave since its last save are "
                                   "kept there. 'recover' replays them")) << told.out;
    EXPECT_EQ(journal, ReadText(m_folder + "orders.outline.journal"));

    DesignerResult recovered =
        RunDesigner(m_folder, {"--strict", "orders.outline", "--recover", "-c", "save orders.outline"});
    ASSERT_EQ(0, recovered.exitCode) << recovered.out << recovered.err;
    EXPECT_EQ("", recovered.err);
    EXPECT_TRUE(Contains(recovered.out, "recovered 6 commands from orders.outline.journal\n"
                                        "--- orders.outline as loaded\n"
                                        "+++ orders.outline recovered\n")) << recovered.out;
    EXPECT_TRUE(Contains(recovered.out, "+        @\"PROGRAM\" \"CUSTINQ2\\0\"")) << recovered.out;
    EXPECT_EQ(ReadText(m_folder + "same.outline"), ReadText(m_folder + "orders.outline"));
    EXPECT_FALSE(Exists(m_folder + "orders.outline.journal"));
}

// A journal line that no longer applies stops the replay there, says which, and keeps what
// was replayed; so does a journal cut short in the middle of a dialog's answers.
TEST_F(DesignerRecovery, AReplayStopsAtTheFirstLineThatNoLongerApplies) {
    const struct {
        const char* journal;
        const char* stop;
        int replayed;
    } cases[] = {
        {"place pushbutton pbKept in frmOrders\nrename nosuch other\nplace pushbutton pbLost "
         "in frmOrders\n",
         "orders.outline.journal:2 no longer applies (no item named nosuch)", 1},
        {"# a comment\nplace pushbutton pbKept in frmOrders\nproperties tx1\n  check 1004\n",
         "orders.outline.journal:4 no longer applies (the answers to 'properties tx1' (line 3) "
         "end without ok or cancel)", 1},
        {"rename pb1 pb1\n", "orders.outline.journal:1 no longer applies", 0},
    };
    for (const auto& c : cases) {
        WriteText(m_folder + "orders.outline", m_orders);
        WriteText(m_folder + "orders.outline.journal", c.journal);
        DesignerResult run = RunDesigner(m_folder, {"orders.outline", "--recover", "-c",
                                                    "save out.outline", "-c", "print"});
        ASSERT_EQ(0, run.exitCode) << c.journal << run.out << run.err;
        EXPECT_TRUE(Contains(run.err, c.stop)) << c.journal << run.err;
        EXPECT_TRUE(Contains(run.out, "recovered " + std::to_string(c.replayed) + " commands"))
            << run.out;
        std::string saved = ReadText(m_folder + "out.outline");
        EXPECT_EQ(c.replayed > 0, Contains(saved, "pbKept")) << saved;
        EXPECT_FALSE(Contains(saved, "pbLost")) << saved;
        EXPECT_EQ(m_orders, ReadText(m_folder + "orders.outline"));
        EXPECT_FALSE(Exists(m_folder + "orders.outline.journal")) << "a normal end keeps it";
    }
}

// A journal nobody recovers is set aside, not overwritten, by the first change of the
// next session; recover without a journal says there is none.
TEST_F(DesignerRecovery, AJournalNobodyRecoversIsSetAside) {
    const char* left = "place pushbutton pbOld in frmOrders\n";
    WriteText(m_folder + "orders.outline.journal", left);
    DesignerResult run = RunDesigner(m_folder, {"orders.outline", "-c",
                                                "place pushbutton pbNew in frmOrders"});
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_TRUE(Contains(run.err, "set aside as orders.outline.journal.old")) << run.err;
    EXPECT_EQ(left, ReadText(m_folder + "orders.outline.journal.old"));
    EXPECT_FALSE(Exists(m_folder + "orders.outline.journal"));

    run = RunDesigner(m_folder, {"orders.outline", "--recover"});
    EXPECT_EQ(1, run.exitCode);
    EXPECT_TRUE(Contains(run.err, "no journal of a session that did not end: "
                                  "orders.outline.journal is not there")) << run.err;
}

} // namespace
