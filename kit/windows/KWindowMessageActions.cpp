// The window base's message actions: the entries of its message-actions
// section, created, found, deleted and listed through the item base.
#include "KMessageAction.h"
#include "KWindow.h"

BOOL CKWindow::CreateMessageAction(const char* name, CKMessageAction& out, const char* comment) {
    return CreateChild(kind::MessageAction, name, out, comment, kind::MessageActions);
}

int CKWindow::FillMessageActionCombo(CComboBox* box, BOOL reset) {
    return FillComboBox(box, kind::MessageActions, 0, reset);
}

int CKWindow::FillMessageActionList(CListBox* box, BOOL reset) {
    return FillListBox(box, kind::MessageActions, 0, TRUE, reset);
}

int CKWindow::GetMessageActionNames(CStringList& names) {
    return GetChildNames(names, kind::MessageActions, 0, FALSE);
}

int CKWindow::GetMessageActions(CObList& list) {
    return GetChildren(list, kind::MessageActions, 0);
}

BOOL CKWindow::FindMessageAction(const char* name, CKMessageAction& out) {
    return FindChild(name, out, kind::MessageActions);
}

BOOL CKWindow::DeleteMessageAction(const char* name) {
    return DeleteChild(name, kind::MessageActions);
}
