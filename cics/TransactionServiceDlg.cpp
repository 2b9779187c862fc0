/*
 * Links the Transaction Service dialog's two check boxes to its flags, which are loaded when the
 * dialog opens and read back on OK.
 */
#include "TransactionServiceDlg.h"

#include "resource.h"

namespace cics {

BEGIN_MESSAGE_MAP(CTransactionServiceDlg, CDialog)
END_MESSAGE_MAP()

CTransactionServiceDlg::CTransactionServiceDlg(CWnd* parent)
    : CDialog(IDD_TRANSACTION_SERVICE, parent) {}

void CTransactionServiceDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, IDC_AUTO_START, m_bAutoStart);
    DDX_Check(dx, IDC_ASYNC, m_bAsync);
}

} // namespace cics
