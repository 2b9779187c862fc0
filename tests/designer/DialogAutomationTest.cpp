// The designer's dialog automation against a real modal dialog made from the module's
// own Program Service template: a thread of the automation finds the dialog owned by
// a window, types, ticks, picks and clicks through window messages only, while the
// dialog runs modally on this thread.
#include <gtest/gtest.h>

#include <windows.h>

#include "DesignerRun.h"
#include "DialogAutomation.h"
#include "DialogRecorder.h"
#include "PngDecoding.h"
#include "TestPaths.h"

namespace {

const int kProgram = 1001, kAsync = 1004, kJoinTran = 1007;

// What the dialog's OK stores, read from the controls as a dialog's data exchange does.
struct Stored {
    std::string program, joinTran;
    bool async = false;
    bool refuseEmptyProgram = false;
    const char* initialProgram = ""; // what the program field shows when the dialog opens
};

std::string ControlText(HWND dialog, int id) {
    char text[128] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

INT_PTR CALLBACK TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    Stored* stored = reinterpret_cast<Stored*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SendDlgItemMessageA(dialog, kProgram, EM_LIMITTEXT, 16, 0);
        SetDlgItemTextA(dialog, kProgram, reinterpret_cast<Stored*>(lParam)->initialProgram);
        for (const char* name : {"tx1", "tx2"})
            SendDlgItemMessageA(dialog, kJoinTran, CB_ADDSTRING, 0, LPARAM(name));
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        if (stored->refuseEmptyProgram && ControlText(dialog, kProgram).empty()) {
            MessageBoxA(dialog, "Enter a program name.", "Program", MB_OK);
            return TRUE;
        }
        stored->program = ControlText(dialog, kProgram);
        stored->joinTran = ControlText(dialog, kJoinTran);
        stored->async = IsDlgButtonChecked(dialog, kAsync) == BST_CHECKED;
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

class DialogAutomationTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_module = LoadLibraryA(KorvalPath().c_str());
        ASSERT_NE(nullptr, m_module);
        m_owner = CreateWindowExA(0, "STATIC", "designer", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                  nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, m_owner);
    }
    void TearDown() override {
        DestroyWindow(m_owner);
        FreeLibrary(m_module);
    }
    // Runs the Program Service dialog with the answers played into it.
    INT_PTR Run(const std::vector<std::string>& lines, Stored& stored,
                DialogAutomation::Outcome& outcome) {
        std::vector<Command> answers;
        for (const std::string& line : lines) {
            Command answer;
            std::string error;
            EXPECT_TRUE(ParseCommand(line, answer, error)) << line;
            answers.push_back(answer);
        }
        DialogAutomation automation(m_owner, answers);
        automation.Start();
        INT_PTR result = DialogBoxParamA(m_module, MAKEINTRESOURCEA(138), m_owner, TestDialogProc,
                                         reinterpret_cast<LPARAM>(&stored));
        outcome = automation.Finish();
        return result;
    }
    HMODULE m_module = nullptr;
    HWND m_owner = nullptr;
};

TEST_F(DialogAutomationTest, PlaysTextsTicksPicksAndOk) {
    Stored stored;
    DialogAutomation::Outcome outcome;
    EXPECT_EQ(IDOK, Run({"set 1001 CUSTINQ2", "check 1004", "pick 1007 tx2", "ok"}, stored,
                        outcome));
    EXPECT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ("CUSTINQ2", stored.program);
    EXPECT_EQ("tx2", stored.joinTran);
    EXPECT_TRUE(stored.async);
    ASSERT_FALSE(outcome.log.empty());
    EXPECT_EQ("dialog \"CICS Program Service Properties\" opened", outcome.log.front());
    EXPECT_EQ("clicked OK", outcome.log.back());
}

TEST_F(DialogAutomationTest, CancelStoresNothing) {
    Stored stored;
    DialogAutomation::Outcome outcome;
    EXPECT_EQ(IDCANCEL, Run({"set 1001 CUSTINQ2", "uncheck 1004", "cancel"}, stored, outcome));
    EXPECT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ("", stored.program);
}

// An answer that a person could not give fails, and the dialog is cancelled so that the
// call that opened it returns.
TEST_F(DialogAutomationTest, AnAnswerThatCannotBeGivenCancelsTheDialog) {
    const struct {
        std::vector<std::string> answers;
        const char* reason;
    } cases[] = {
        {{"pick 1007 tx9", "ok"}, "list 1007 does not offer \"tx9\"; it offers tx1, tx2"},
        {{"set 1001 SEVENTEENCHARSXYZ", "ok"}, "field 1001 takes at most 16 characters"},
        {{"set 1099 X", "ok"}, "the dialog has no control 1099"},
        {{"check 1001", "ok"}, "control 1001 is no check box"},
        {{"pick 1001 x", "ok"}, "control 1001 is no list"},
        {{"set 1004 x", "ok"}, "control 1004 takes no typed text"},
    };
    for (const auto& c : cases) {
        Stored stored;
        DialogAutomation::Outcome outcome;
        EXPECT_EQ(IDCANCEL, Run(c.answers, stored, outcome)) << c.reason;
        EXPECT_FALSE(outcome.ok);
        EXPECT_NE(std::string::npos, outcome.message.find(c.reason)) << outcome.message;
        EXPECT_NE(std::string::npos, outcome.message.find("cancelled")) << outcome.message;
    }
}

TEST_F(DialogAutomationTest, ARefusedOkReportsTheDialogsMessage) {
    Stored stored;
    stored.refuseEmptyProgram = true;
    DialogAutomation::Outcome outcome;
    EXPECT_EQ(IDCANCEL, Run({"ok"}, stored, outcome));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ("the dialog refused OK: Enter a program name.", outcome.message);
}

// A dialog answered at the display is taken down as the answers that give it again: every
// control's value at OK (in the dialog's order), or Cancel alone; played back into a new
// dialog they store what the first one stored.
TEST_F(DialogAutomationTest, TheRecorderTakesDownWhatWasAnsweredAndItReplays) {
    const struct {
        const char* initialProgram;
        std::vector<std::string> given;
        std::vector<std::string> recorded;
        const char* unwritable;
    } cases[] = {
        {"", {"set 1001 CUSTINQ2", "check 1004", "set 1007 tx2", "ok"},
         {"set 1001 \"CUSTINQ2\"", "set 1002 \"\"", "set 1003 \"\"", "uncheck 1000",
          "set 1007 \"tx2\"", "check 1004", "ok"},
         ""},
        {"", {"set 1001 CUSTINQ2", "check 1004", "cancel"}, {"cancel"}, ""},
        // No script line holds a quote inside a word: the field is left out and said.
        {"A\"B", {"ok"},
         {"set 1002 \"\"", "set 1003 \"\"", "uncheck 1000", "set 1007 \"\"", "uncheck 1004",
          "ok"},
         "1001"},
    };
    for (const auto& c : cases) {
        Stored stored;
        stored.initialProgram = c.initialProgram;
        DialogAutomation::Outcome outcome;
        std::vector<Command> recorded;
        std::string unwritable;
        {
            DialogRecorder recorder(m_owner);
            Run(c.given, stored, outcome);
            recorded = recorder.Answers();
            unwritable = recorder.Unwritable();
        }
        std::vector<std::string> lines;
        for (const Command& answer : recorded)
            lines.push_back(answer.text);
        EXPECT_EQ(c.recorded, lines) << c.given.front();
        EXPECT_EQ(c.unwritable, unwritable);
        if (*c.unwritable != '\0')
            continue;
        Stored again;
        Run(lines, again, outcome);
        EXPECT_TRUE(outcome.ok) << outcome.message;
        EXPECT_EQ(stored.program, again.program);
        EXPECT_EQ(stored.joinTran, again.joinTran);
        EXPECT_EQ(stored.async, again.async);
    }
}

TEST_F(DialogAutomationTest, NoDialogIsAFailure) {
    Command ok;
    std::string error;
    ASSERT_TRUE(ParseCommand("ok", ok, error));
    DialogAutomation automation(m_owner, {ok});
    automation.Start();
    DialogAutomation::Outcome outcome = automation.Finish();
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.dialogSeen);
    EXPECT_EQ("no dialog opened: the answers were not played", outcome.message);
}

TEST_F(DialogAutomationTest, ScreenshotOfTheOpenDialog) {
    std::string folder = NewTempFolder("dialogshot");
    std::string path = folder + "dialog.png";
    Stored stored;
    DialogAutomation::Outcome outcome;
    EXPECT_EQ(IDOK, Run({"set 1001 CUSTINQ", "screenshot dialog \"" + path + "\"", "ok"}, stored, outcome));
    ASSERT_TRUE(outcome.ok) << outcome.message;
    DecodedImage image;
    bool decoded = DecodePng(path, image);
    RemoveTempFolder(folder);
    ASSERT_TRUE(decoded);
    EXPECT_GT(image.width, 100u);
    EXPECT_GT(image.height, 100u);
    // A drawn dialog: its face and its texts and frames are not all of one colour.
    std::size_t differing = 0;
    for (DWORD pixel : image.argb)
        differing += pixel != image.argb[image.argb.size() / 2] ? 1 : 0;
    EXPECT_GT(differing, image.argb.size() / 50);
}

} // namespace
