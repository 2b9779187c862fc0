/*
 * Each top-level window family and the child table replace the base container's kind check with
 * their own list of accepted kinds. They also return a fixed contents section instead of looking
 * it up from the kind the host reports.
 */
#include "KTopLevelWindows.h"

IMPLEMENT_DYNAMIC(CKForm, CKContainer)
IMPLEMENT_DYNAMIC(CKDialog, CKContainer)
IMPLEMENT_DYNAMIC(CKTableWindow, CKContainer)
IMPLEMENT_DYNAMIC(CKChildTable, CKContainer)
IMPLEMENT_DYNAMIC(CKMDIWindow, CKContainer)

BOOL CKForm::IsValidKind(int k) { return k == kind::FormWindow || k == kind::FormWindow2; }
// The section is fixed, so a FormWindow2 also maps to Contents; the base lookup has a case only
// for FormWindow.
int CKForm::GetContentsSection() { return kind::Contents; }

BOOL CKDialog::IsValidKind(int k) { return k == kind::DialogBox || k == kind::DialogBox2; }
int CKDialog::GetContentsSection() { return kind::Contents; }

BOOL CKTableWindow::IsValidKind(int k) {
    return k == kind::TableWindow || k == kind::TableWindow2 || k == kind::TableWindow3 ||
           k == kind::TableWindow4;
}
int CKTableWindow::GetContentsSection() { return kind::TableContents; }

BOOL CKChildTable::IsValidKind(int k) { return k == kind::ChildTable || k == kind::ChildTableWindow; }
int CKChildTable::GetContentsSection() { return kind::TableContents; }

BOOL CKMDIWindow::IsValidKind(int k) { return k == kind::MDIWindow || k == kind::MDIWindow2; }
int CKMDIWindow::GetContentsSection() { return kind::MDIContents; }
