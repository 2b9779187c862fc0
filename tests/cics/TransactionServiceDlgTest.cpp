// The Transaction Service dialog driven as the developer uses it, through its
// real controls.
#include "TransactionServiceDlg.h"
#include "ServiceDialogFixture.h"

using cics::CTransactionServiceDlg;

namespace {

using TransactionServiceDialog = ServiceDialogFixture;

// Each case sets both flags as the editor would, then plays a user who may click either box and
// presses OK or Cancel. A click changes a flag only when OK follows. So {TRUE, FALSE} with both
// boxes clicked ends as {FALSE, TRUE} after OK, while the same clicks followed by Cancel leave
// {TRUE, FALSE}.
TEST_F(TransactionServiceDialog, OpensOnTheAsynchronousBoxAndEndsAsPressed) {
    const struct {
        BOOL async, autoStart; // as the editor sets them
        bool clickAsync, clickAutoStart;
        bool ok;
        BOOL asyncAfter, autoStartAfter;
    } cases[] = {
        {TRUE, FALSE, false, false, true, TRUE, FALSE},
        {FALSE, TRUE, false, false, true, FALSE, TRUE},
        {TRUE, FALSE, true, true, true, FALSE, TRUE},
        {FALSE, FALSE, true, true, true, TRUE, TRUE},
        {TRUE, FALSE, true, true, false, TRUE, FALSE}, // Cancel after changing both
        {TRUE, TRUE, true, false, false, TRUE, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "async " << c.async << ", autostart " << c.autoStart
                                        << (c.ok ? ", OK" : ", Cancel"));
        CTransactionServiceDlg dialog(Host());
        dialog.m_bAsync = c.async;
        dialog.m_bAutoStart = c.autoStart;
        // The script runs while the dialog is showing. That is why the checks on owner, focus and
        // the boxes' first states sit inside it rather than before DoModal.
        DialogUser user([&](DialogUser& u) {
            EXPECT_EQ(m_host, Owner(u));
            EXPECT_EQ(u.Control(IDC_ASYNC), GetFocus());
            EXPECT_EQ(c.async != FALSE, u.Checked(IDC_ASYNC));
            EXPECT_EQ(c.autoStart != FALSE, u.Checked(IDC_AUTO_START));
            if (c.clickAsync)
                u.Click(IDC_ASYNC);
            if (c.clickAutoStart)
                u.Click(IDC_AUTO_START);
            c.ok ? u.PressOK() : u.PressCancel();
        });
        EXPECT_EQ(c.ok ? IDOK : IDCANCEL, dialog.DoModal());
        // Played confirms the script actually ran; if it never ran, the EXPECTs inside it would
        // never have been checked.
        EXPECT_TRUE(user.Played());
        EXPECT_EQ(c.asyncAfter, dialog.m_bAsync);
        EXPECT_EQ(c.autoStartAfter, dialog.m_bAutoStart);
    }
}

TEST_F(TransactionServiceDialog, RunsWithoutAParentOwnedByTheActiveWindow) {
    SetActiveWindow(m_host);
    // With no parent given, the dialog must take the window made active just above as its owner.
    // After one click on the asynchronous box and OK, asynchronous becomes TRUE and auto-start
    // stays FALSE.
    CTransactionServiceDlg dialog;
    DialogUser user([&](DialogUser& u) {
        EXPECT_EQ(m_host, Owner(u));
        u.Click(IDC_ASYNC);
        u.PressOK();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(TRUE, dialog.m_bAsync);
    EXPECT_EQ(FALSE, dialog.m_bAutoStart);
}

} // namespace
