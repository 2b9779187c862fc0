#include "ProgramServiceDlg.h"

#include "CComboBox.h"
#include "resource.h"

namespace cics {

namespace {
const int kMaxProgram = 16;
const int kMaxSystem = 16;
const int kMaxTranId = 4;

// The entry whose text is exactly the name (bytes and case), or CB_ERR.
int FindExact(const CComboBox& combo, const CString& name) {
    CString entry;
    for (int i = 0, count = combo.GetCount(); i < count; ++i)
        if (combo.GetLBText(i, entry) != CB_ERR && entry == name)
            return i;
    return CB_ERR;
}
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
        // then store that other name: a name that is listed as it stands is
        // shown as it stands.
        int exact = FindExact(combo, m_strJoinTran);
        if (exact != CB_ERR)
            combo.SetCurSel(exact);
        else
            combo.SelectString(0, m_strJoinTran);
        combo.Detach();
    }
    return TRUE;
}

} // namespace cics
