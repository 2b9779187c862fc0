// The dialog in which the developer edits a CICS Program Service: program,
// system and transaction id (at most 16, 16 and 4 characters), the login and
// asynchronous flags, and the Transaction Service it joins, chosen from the
// names in m_transactionNames or typed.  The property editor fills the
// public fields, runs DoModal and reads them back after OK; after Cancel they
// are as they were.
#pragma once

#include "CDialog.h"
#include "CStringList.h"

namespace cics {

class CProgramServiceDlg : public CDialog {
public:
    // The parent owns the dialog while it runs; null: the active window.
    explicit CProgramServiceDlg(CWnd* parent = nullptr);

    CString m_strProgram;
    CString m_strSystem;
    CString m_strTranId;
    BOOL m_bLoginRequired = FALSE;
    CString m_strJoinTran;
    BOOL m_bAsync = FALSE;
    CStringList m_transactionNames{10};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};

} // namespace cics
