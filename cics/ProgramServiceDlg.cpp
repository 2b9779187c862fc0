#include "ProgramServiceDlg.h"

#include "CComboBox.h"
#include "resource.h"

namespace {
const int kMaxProgram = 16;
const int kMaxSystem = 16;
const int kMaxTranId = 4;
} // namespace

BEGIN_MESSAGE_MAP(CProgramServiceDlg, CDialog)
END_MESSAGE_MAP()

CProgramServiceDlg::CProgramServiceDlg(CWnd* parent) : CDialog(IDD_PROGRAM_SERVICE, parent) {}

void CProgramServiceDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, IDC_PROGRAM, m_strProgram);
    DDV_MaxChars(dx, m_strProgram, kMaxProgram);
    DDX_Text(dx, IDC_SYSTEM, m_strSystem);
    DDV_MaxChars(dx, m_strSystem, kMaxSystem);
    DDX_Text(dx, IDC_TRAN_ID, m_strTranId);
    DDV_MaxChars(dx, m_strTranId, kMaxTranId);
    DDX_Check(dx, IDC_LOGIN_REQUIRED, m_bLoginRequired);
    DDX_CBString(dx, IDC_JOIN_TRAN, m_strJoinTran);
    DDX_Check(dx, IDC_ASYNC, m_bAsync);
}

BOOL CProgramServiceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CComboBox combo;
    if (combo.Attach(::GetDlgItem(m_hWnd, IDC_JOIN_TRAN))) {
        combo.ResetContent();
        for (POSITION pos = m_transactionNames.GetHeadPosition(); pos != nullptr;)
            combo.AddString(m_transactionNames.GetNext(pos));
        // The prefix search alone would show a longer name for a stored name
        // that is also the beginning of another (tx1 and tx10), and OK would
        // then store that other name: a name that is listed as it stands, in
        // any letter case, is shown as listed.
        int exact = m_strJoinTran.IsEmpty() ? CB_ERR : combo.FindStringExact(-1, m_strJoinTran);
        if (exact != CB_ERR)
            combo.SetCurSel(exact);
        else
            combo.SelectString(0, m_strJoinTran);
        combo.Detach();
    }
    return TRUE;
}
