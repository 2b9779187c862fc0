// The dialog in which the developer edits a CICS Transaction Service: whether
// it is asynchronous and whether its transaction starts automatically.  The
// property editor sets the two public fields, runs DoModal and reads them
// back after OK; after Cancel they are as they were.
#pragma once

#include "CDialog.h"

namespace cics {

class CTransactionServiceDlg : public CDialog {
public:
    // The parent owns the dialog while it runs; null: the active window.
    explicit CTransactionServiceDlg(CWnd* parent = nullptr);

    BOOL m_bAutoStart = FALSE;
    BOOL m_bAsync = FALSE;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()
};

} // namespace cics
