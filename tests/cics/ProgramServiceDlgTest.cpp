// The Program Service dialog driven as the developer uses it, through its
// real controls.
#include <string>
#include <vector>

#include "ProgramServiceDlg.h"
#include "ServiceDialogFixture.h"

using cics::CProgramServiceDlg;

namespace {

using Names = std::vector<std::string>;

class ProgramServiceDialog : public ServiceDialogFixture {
protected:
    // A service as the property editor fills the dialog for it.
    void Fill(CProgramServiceDlg& dialog, const char* joinTran, const Names& names) {
        dialog.m_strProgram = "ORDINQ01";
        dialog.m_strSystem = "CICSPROD";
        dialog.m_strTranId = "ORDQ";
        dialog.m_bLoginRequired = TRUE;
        dialog.m_strJoinTran = joinTran;
        dialog.m_bAsync = FALSE;
        for (const std::string& name : names)
            dialog.m_transactionNames.AddTail(name.c_str());
    }
    static void ExpectAsFilled(const CProgramServiceDlg& dialog, const char* joinTran) {
        EXPECT_STREQ("ORDINQ01", dialog.m_strProgram);
        EXPECT_STREQ("CICSPROD", dialog.m_strSystem);
        EXPECT_STREQ("ORDQ", dialog.m_strTranId);
        EXPECT_EQ(TRUE, dialog.m_bLoginRequired);
        EXPECT_STREQ(joinTran, dialog.m_strJoinTran);
        EXPECT_EQ(FALSE, dialog.m_bAsync);
    }
};

TEST_F(ProgramServiceDialog, OpensOnTheFirstFieldWithTheJoinedTransactionFoundInASortedList) {
    const Names sorted = {"cicsOrderTran", "cicsOrderTran2", "cicsPayTran", "tx1"};
    const struct {
        const char* joinTran;
        Names names;       // in the order the editor lists them
        const char* shown; // and what OK without a change stores
    } cases[] = {
        {"cicsPayTran", {"tx1", "cicsPayTran", "cicsOrderTran2", "cicsOrderTran"}, "cicsPayTran"},
        // A listed name that begins another listed name stays itself.
        {"cicsOrderTran",
         {"cicsOrderTran2", "tx1", "cicsOrderTran", "cicsPayTran"},
         "cicsOrderTran"},
        // The beginning of a name, in any letter case, shows that name.
        {"CICSPAY", {"cicsOrderTran", "cicsOrderTran2", "cicsPayTran", "tx1"}, "cicsPayTran"},
        {"Tx", {"tx1", "cicsPayTran", "cicsOrderTran", "cicsOrderTran2"}, "tx1"},
        // The search starts after the first entry and comes round to it last.
        {"cics", {"cicsPayTran", "cicsOrderTran", "tx1", "cicsOrderTran2"}, "cicsOrderTran2"},
        // A name that is no longer listed opens empty, and so does none.
        {"cicsGoneTran", {"tx1", "cicsOrderTran", "cicsOrderTran2", "cicsPayTran"}, ""},
        {"", {"cicsOrderTran2", "cicsPayTran", "tx1", "cicsOrderTran"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joinTran);
        CProgramServiceDlg dialog(Host());
        Fill(dialog, c.joinTran, c.names);
        DialogUser user([&](DialogUser& u) {
            EXPECT_EQ(m_host, Owner(u));
            EXPECT_EQ(u.Control(IDC_PROGRAM), GetFocus());
            EXPECT_EQ("ORDINQ01", u.Text(IDC_PROGRAM));
            EXPECT_EQ("CICSPROD", u.Text(IDC_SYSTEM));
            EXPECT_EQ("ORDQ", u.Text(IDC_TRAN_ID));
            EXPECT_TRUE(u.Checked(IDC_LOGIN_REQUIRED));
            EXPECT_FALSE(u.Checked(IDC_ASYNC));
            EXPECT_EQ(sorted, u.Entries(IDC_JOIN_TRAN));
            EXPECT_EQ(c.shown, u.Text(IDC_JOIN_TRAN));
            u.PressOK();
        });
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_TRUE(user.Played());
        ExpectAsFilled(dialog, c.shown);
    }
}

TEST_F(ProgramServiceDialog, NoListedServiceLeavesTheListEmptyAndTheTypedNameIsKept) {
    CProgramServiceDlg dialog(Host());
    Fill(dialog, "cicsOrderTran", {});
    DialogUser user([](DialogUser& u) {
        EXPECT_TRUE(u.Entries(IDC_JOIN_TRAN).empty());
        EXPECT_EQ("", u.Text(IDC_JOIN_TRAN));
        u.Type(IDC_JOIN_TRAN, "cicsNewTran");
        u.PressOK();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_STREQ("cicsNewTran", dialog.m_strJoinTran);
}

TEST_F(ProgramServiceDialog, OkStoresWhatWasTypedTickedOrChosen) {
    const struct {
        const char* typedJoin; // null: chosen from the list instead
        const char* chosenJoin;
        const char* stored;
    } cases[] = {
        {"cicsNewTran", nullptr, "cicsNewTran"}, // not in the list: kept as typed
        {"tx", nullptr, "tx"},                   // the beginning of a listed name
        {nullptr, "tx10", "tx10"},
    };
    for (const auto& c : cases) {
        CProgramServiceDlg dialog(Host());
        Fill(dialog, "tx1", {"tx1", "tx10"});
        DialogUser user([&](DialogUser& u) {
            u.Type(IDC_PROGRAM, "PAYCALC");
            u.Type(IDC_SYSTEM, "\b"); // emptied
            u.Type(IDC_TRAN_ID, "PAY1");
            u.SetCheck(IDC_LOGIN_REQUIRED, false);
            u.SetCheck(IDC_ASYNC, true);
            if (c.typedJoin != nullptr)
                u.Type(IDC_JOIN_TRAN, c.typedJoin);
            else
                EXPECT_TRUE(u.Choose(IDC_JOIN_TRAN, c.chosenJoin));
            u.PressOK();
        });
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_TRUE(user.MessageBoxes().empty());
        EXPECT_STREQ("PAYCALC", dialog.m_strProgram);
        EXPECT_STREQ("", dialog.m_strSystem);
        EXPECT_STREQ("PAY1", dialog.m_strTranId);
        EXPECT_EQ(FALSE, dialog.m_bLoginRequired);
        EXPECT_EQ(TRUE, dialog.m_bAsync);
        EXPECT_STREQ(c.stored, dialog.m_strJoinTran);
    }
}

TEST_F(ProgramServiceDialog, EachFieldRefusesTextPastItsLimitTypedOrSet) {
    const struct {
        int id;
        const char* typed; // three characters past the limit
        const char* accepted;
        const char* message;
    } cases[] = {
        {IDC_PROGRAM, "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOP",
         "Please enter no more than 16 characters."},
        {IDC_SYSTEM, "SYSTEM0123456789XYZ", "SYSTEM0123456789",
         "Please enter no more than 16 characters."},
        {IDC_TRAN_ID, "TRANX", "TRAN", "Please enter no more than 4 characters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accepted);
        CProgramServiceDlg dialog(Host());
        Fill(dialog, "", {"tx1"});
        DialogUser user([&](DialogUser& u) {
            u.Type(c.id, c.typed);
            EXPECT_EQ(c.accepted, u.Text(c.id)) << "the field refuses the character past the limit";

            // A longer text put in otherwise is refused when OK is pressed.
            u.SetText(c.id, (std::string(c.accepted) + "Z").c_str());
            u.SetCheck(IDC_ASYNC, true);
            u.PressOK();
            ASSERT_EQ(1u, u.MessageBoxes().size());
            EXPECT_EQ(c.message, u.MessageBoxes()[0]);
            EXPECT_TRUE(IsWindowVisible(u.Dialog())) << "the dialog stays open";
            EXPECT_EQ(u.Control(c.id), GetFocus());

            u.Type(c.id, c.accepted);
            u.PressOK();
        });
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(1u, user.MessageBoxes().size());
        EXPECT_STREQ(c.accepted, c.id == IDC_PROGRAM  ? dialog.m_strProgram
                                 : c.id == IDC_SYSTEM ? dialog.m_strSystem
                                                      : dialog.m_strTranId);
        EXPECT_EQ(TRUE, dialog.m_bAsync);
    }
}

TEST_F(ProgramServiceDialog, CancelAfterEditsLeavesEveryFieldAsBefore) {
    for (bool refusedOkFirst : {false, true}) {
        CProgramServiceDlg dialog(Host());
        Fill(dialog, "tx1", {"tx1", "tx10"});
        DialogUser user([&](DialogUser& u) {
            u.Type(IDC_PROGRAM, "PAYCALC");
            u.Type(IDC_SYSTEM, "CICSTEST");
            u.Type(IDC_TRAN_ID, "PAY1");
            u.SetCheck(IDC_LOGIN_REQUIRED, false);
            u.SetCheck(IDC_ASYNC, true);
            u.Choose(IDC_JOIN_TRAN, "tx10");
            if (refusedOkFirst) {
                u.SetText(IDC_TRAN_ID, "PAY12");
                u.PressOK();
                EXPECT_EQ(1u, u.MessageBoxes().size());
            }
            u.PressCancel();
        });
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        ExpectAsFilled(dialog, "tx1");
        EXPECT_EQ(2, dialog.m_transactionNames.GetCount());
    }
}

TEST_F(ProgramServiceDialog, RunsWithoutAParentOwnedByTheActiveWindow) {
    SetActiveWindow(m_host);
    CProgramServiceDlg dialog;
    Fill(dialog, "", {});
    DialogUser user([&](DialogUser& u) {
        EXPECT_EQ(m_host, Owner(u));
        u.PressCancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(user.Played());
}

} // namespace
