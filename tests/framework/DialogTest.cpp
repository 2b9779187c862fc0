// Modal dialogs run from the program's own resources with their real
// controls, played through the dialog user seam.
#include <gtest/gtest.h>

#include "AfxModule.h"
#include "CComboBox.h"
#include "CDialog.h"
#include "CStringList.h"
#include "CWinApp.h"
#include "DialogUser.h"
#include "FrameworkTestIds.h"

namespace {

// Rises with each CCountedError built and falls with each one destroyed, so a zero while the
// dialog is still open shows that a thrown error object has already been deleted.
int g_liveErrors = 0;
class CCountedError : public CException {
public:
    CCountedError() { ++g_liveErrors; }
    ~CCountedError() override { --g_liveErrors; }
};

// A transaction dialog: a field of at most 4 characters, a check box and a
// sorted drop-down combo box filled from a list when it opens.
class CServiceDlg : public CDialog {
public:
    CServiceDlg() : CDialog(IDD_SERVICE) {}

    CString m_strProgram;
    CString m_strTranId;
    int m_bLoginRequired = 0;
    CString m_strJoinTran;
    CStringList m_transactionNames{10};
    bool m_bFailOnSave = false;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        // Only saving throws, so the dialog still opens and fills its controls; the error goes out
        // as a CException pointer, not as the derived type.
        if (m_bFailOnSave && dx->m_bSaveAndValidate)
            throw static_cast<CException*>(new CCountedError);
        DDX_Text(dx, IDC_PROGRAM, m_strProgram);
        DDV_MaxChars(dx, m_strProgram, 16);
        DDX_Text(dx, IDC_TRANID, m_strTranId);
        DDV_MaxChars(dx, m_strTranId, 4);
        DDX_Check(dx, IDC_LOGIN, m_bLoginRequired);
        DDX_CBString(dx, IDC_JOIN, m_strJoinTran);
    }
    // The base call runs first; the list is then filled through a wrapper that only borrows the
    // control, and Detach hands the handle back before the wrapper goes out of scope.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CComboBox combo;
        combo.Attach(::GetDlgItem(m_hWnd, IDC_JOIN));
        combo.ResetContent();
        for (POSITION pos = m_transactionNames.GetHeadPosition(); pos != nullptr;)
            combo.AddString(m_transactionNames.GetNext(pos));
        // Searching from after index 0 in the sorted list alpha, CICS1, cics2, ZETA, the prefix
        // "cics" first meets CICS1 at index 1; a prefix with no match leaves the edit text empty.
        combo.SelectString(0, m_strJoinTran);
        combo.Detach();
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CServiceDlg, CDialog)
END_MESSAGE_MAP()

class ServiceDialog : public ::testing::Test {
protected:
    // Attaching the test executable's own module makes IDD_SERVICE load from this program's
    // resources; the names go in unsorted, so the order the combo shows comes from the control.
    void SetUp() override {
        AfxDllAttach(GetModuleHandleA(nullptr));
        dialog.m_strProgram = "PROG";
        dialog.m_strTranId = "AB";
        dialog.m_bLoginRequired = 1;
        dialog.m_strJoinTran = "cics";
        for (const char* name : {"ZETA", "cics2", "CICS1", "alpha"})
            dialog.m_transactionNames.AddTail(name);
    }
    CServiceDlg dialog;
};

TEST_F(ServiceDialog, OpensWithFieldsShownListSortedAndFocusOnTheFirstTabStop) {
    struct Case {
        const char* join;
        const char* shown;
    };
    // The prefix search starts after the first entry and wraps round to it.
    for (const Case& c : {Case{"cics", "CICS1"}, Case{"AL", "alpha"}, Case{"zz", ""}}) {
        dialog.m_strJoinTran = c.join;
        // Created before DoModal so it is the registered driver when the dialog opens; the
        // captured c stays valid because DoModal returns before the loop advances.
        DialogUser user([&](DialogUser& u) {
            EXPECT_EQ(u.Control(IDC_PROGRAM), GetFocus());
            EXPECT_EQ("PROG", u.Text(IDC_PROGRAM));
            EXPECT_EQ("AB", u.Text(IDC_TRANID));
            EXPECT_TRUE(u.Checked(IDC_LOGIN));
            EXPECT_EQ((std::vector<std::string>{"alpha", "CICS1", "cics2", "ZETA"}),
                      u.Entries(IDC_JOIN));
            EXPECT_EQ(c.shown, u.Text(IDC_JOIN)) << c.join;
            u.PressCancel();
        });
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        EXPECT_TRUE(user.Played());
    }
}

TEST_F(ServiceDialog, TooLongTextIsRefusedNamingTheLimitAndTheDialogStaysOpen) {
    DialogUser user([](DialogUser& u) {
        // Seven characters are typed one by one; the 4-character limit on the field keeps only the
        // first four.
        u.Type(IDC_TRANID, "ABCDEFG");
        EXPECT_EQ("ABCD", u.Text(IDC_TRANID)) << "typing stops at the limit";
        // SetText passes that limit, so the only thing refusing "ABCDE" is the length check at OK.
        u.SetText(IDC_TRANID, "ABCDE");
        u.PressOK();
        ASSERT_EQ(1u, u.MessageBoxes().size());
        EXPECT_EQ("Please enter no more than 4 characters.", u.MessageBoxes()[0]);
        EXPECT_TRUE(IsWindowVisible(u.Dialog()));
        EXPECT_EQ(u.Control(IDC_TRANID), GetFocus());

        u.SetText(IDC_TRANID, "XY");
        u.SetCheck(IDC_LOGIN, false);
        // Typing into the combo goes to its edit part, so a name absent from the list is still
        // accepted as the join transaction.
        u.Type(IDC_JOIN, "newtran");
        u.PressOK();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(1u, user.MessageBoxes().size());
    EXPECT_STREQ("PROG", dialog.m_strProgram);
    EXPECT_STREQ("XY", dialog.m_strTranId);
    EXPECT_EQ(0, dialog.m_bLoginRequired);
    EXPECT_STREQ("newtran", dialog.m_strJoinTran);
}

TEST_F(ServiceDialog, OkTakesTheEntryChosenFromTheList) {
    DialogUser user([](DialogUser& u) {
        EXPECT_TRUE(u.Choose(IDC_JOIN, "ZETA"));
        u.PressOK();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_STREQ("ZETA", dialog.m_strJoinTran);
    EXPECT_STREQ("AB", dialog.m_strTranId);
    EXPECT_EQ(1, dialog.m_bLoginRequired);
}

TEST_F(ServiceDialog, CancelAfterEditsLeavesEveryFieldAsBefore) {
    DialogUser user([](DialogUser& u) {
        u.SetText(IDC_TRANID, "WXYZ");
        u.SetCheck(IDC_LOGIN, false);
        u.Choose(IDC_JOIN, "alpha");
        u.PressCancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_STREQ("AB", dialog.m_strTranId);
    EXPECT_EQ(1, dialog.m_bLoginRequired);
    EXPECT_STREQ("cics", dialog.m_strJoinTran);
    EXPECT_TRUE(user.MessageBoxes().empty());
}

TEST_F(ServiceDialog, CancelAfterARefusedOkLeavesEveryFieldAsBefore) {
    DialogUser user([](DialogUser& u) {
        // The program field is exchanged before the transaction id fails its check, so the later
        // expectation of "PROG" requires that a refused OK keep none of the values it read.
        u.SetText(IDC_PROGRAM, "CHANGED");
        u.SetCheck(IDC_LOGIN, false);
        u.SetText(IDC_TRANID, "ABCDE");
        u.PressOK(); // refused: the transaction id is too long
        EXPECT_EQ(1u, u.MessageBoxes().size());
        u.PressCancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_STREQ("PROG", dialog.m_strProgram);
    EXPECT_STREQ("AB", dialog.m_strTranId);
    EXPECT_EQ(1, dialog.m_bLoginRequired);
    EXPECT_STREQ("cics", dialog.m_strJoinTran);
}

TEST_F(ServiceDialog, AnErrorInAHandlerStaysInTheModuleAndTheDialogStaysOpen) {
    // Every save now throws before any field is read, so OK can never close the dialog and only
    // Cancel ends it.
    dialog.m_bFailOnSave = true;
    DialogUser user([](DialogUser& u) {
        u.SetText(IDC_TRANID, "XY");
        u.PressOK();
        EXPECT_TRUE(IsWindowVisible(u.Dialog()));
        // Zero while the dialog is still up: the thrown error has already been deleted.
        EXPECT_EQ(0, g_liveErrors);
        u.PressCancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_STREQ("AB", dialog.m_strTranId);
}

TEST_F(ServiceDialog, AScriptThatLeavesTheDialogOpenEndsItWithAbort) {
    // An empty script ends with the dialog still open; DoModal then returns IDABORT and the
    // members keep their values.
    DialogUser user([](DialogUser&) {});
    EXPECT_EQ(IDABORT, dialog.DoModal());
    EXPECT_STREQ("AB", dialog.m_strTranId);
}

TEST_F(ServiceDialog, IsDrawnInTheApplicationsDialogColours) {
    CWinApp app("TEST.DLL");
    app.SetDialogBkColor(RGB(192, 192, 192), RGB(128, 0, 0));
    COLORREF background = CLR_INVALID, text = CLR_INVALID;
    DialogUser user([&](DialogUser& u) {
        HDC dc = GetDC(u.Control(IDC_LOGIN));
        // WM_CTLCOLORBTN goes straight to the dialog with the check box's DC and handle; the reply
        // is the brush to paint with, and the text colour is read from the same DC afterwards.
        auto brush = reinterpret_cast<HBRUSH>(
            SendMessageA(u.Dialog(), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(u.Control(IDC_LOGIN))));
        LOGBRUSH look = {};
        // A null brush or an object of another size leaves background at CLR_INVALID, so the
        // expectation below fails instead of comparing an unread colour.
        if (brush != nullptr && GetObjectA(brush, sizeof look, &look) == sizeof look)
            background = look.lbColor;
        text = GetTextColor(dc);
        ReleaseDC(u.Control(IDC_LOGIN), dc);
        u.PressCancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(RGB(192, 192, 192), background);
    EXPECT_EQ(RGB(128, 0, 0), text);
    app.SetDialogBkColor();
}

TEST(Dialog, MissingTemplateIsRefused) {
    AfxDllAttach(GetModuleHandleA(nullptr));
    CDialog dialog(IDD_ABSENT);
    EXPECT_EQ(-1, dialog.DoModal());
}

TEST(Dialog, TemplatesComeFromTheNamedResourceModuleUntilTheNameIsCleared) {
    AfxDllAttach(GetModuleHandleA(nullptr));
    CDialog dialog(IDD_SERVICE);
    // kernel32.dll is a loaded module that holds no IDD_SERVICE, so loading from it fails with -1.
    AfxSetResourceHandle(GetModuleHandleA("kernel32.dll")); // has no such template
    EXPECT_EQ(-1, dialog.DoModal());
    // A null handle goes back to the module attached above, where the template exists; the user is
    // created only now because the first attempt showed no dialog.
    AfxSetResourceHandle(nullptr);
    DialogUser user([](DialogUser& u) { u.PressCancel(); });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

} // namespace
