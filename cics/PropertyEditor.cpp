#include "PropertyEditor.h"

#include <cstring>

#include "CWnd.h"
#include "KItem.h"
#include "KObjectList.h"
#include "KWiringObject.h"
#include "ProgramServiceDlg.h"
#include "ServiceProperties.h"
#include "SymbolRename.h"
#include "TransactionServiceDlg.h"
#include "WiringCode.h"

namespace cics {
namespace {
CString Read(CKItem& item, const char* key) {
    CString value;
    item.GetNamedProperty(key, value);
    return value;
}

void Write(CKItem& item, const char* key, const char* value) {
    item.SetNamedProperty(key, value, 0);
}

CWnd* Owner(HWND parent) { return parent != nullptr ? CWnd::FromHandle(parent) : nullptr; }

void EditTransactionService(HWND parent, CKItem& component) {
    CString async = Read(component, ASYNC);
    CString autoStart = Read(component, AUTOSTART);
    CTransactionServiceDlg dialog(Owner(parent));
    dialog.m_bAsync = IsFlagOn(async);
    dialog.m_bAutoStart = IsFlagOn(autoStart);
    // Only OK writes: a dialog that never showed (-1, or 0 for an owner that is gone)
    // is no answer.
    if (dialog.DoModal() != IDOK)
        return;
    Write(component, ASYNC, FlagText(dialog.m_bAsync));
    Write(component, AUTOSTART, FlagText(dialog.m_bAutoStart));
}

void EditProgramService(HWND parent, CKItem& component) {
    CString program = Read(component, PROGRAM);
    CString system = Read(component, SYSTEM);
    CString tranId = Read(component, TRANID);
    CString joinTran = Read(component, JOINTRAN);
    CString async = Read(component, ASYNC);
    CString login = Read(component, LOGINREQUIRED);
    CProgramServiceDlg dialog(Owner(parent));
    dialog.m_strProgram = program;
    dialog.m_strSystem = system;
    dialog.m_strTranId = tranId;
    dialog.m_strJoinTran = joinTran;
    dialog.m_bAsync = IsFlagOn(async);
    dialog.m_bLoginRequired = IsFlagOn(login);
    CollectJoinCandidates(component, dialog.m_transactionNames);
    INT_PTR answer = dialog.DoModal();
    // A dialog that never showed (-1, or 0 for an owner that is gone) is no answer:
    // nothing is written.
    if (answer != IDOK && answer != IDCANCEL)
        return;
    if (answer == IDOK) {
        Write(component, PROGRAM, dialog.m_strProgram);
        Write(component, SYSTEM, dialog.m_strSystem);
        Write(component, TRANID, dialog.m_strTranId);
        Write(component, JOINTRAN, dialog.m_strJoinTran);
        Write(component, ASYNC, FlagText(dialog.m_bAsync));
        Write(component, LOGINREQUIRED, FlagText(dialog.m_bLoginRequired));
    }
    // After Cancel the field still holds the stored name: its code is written again.
    if (!dialog.m_strJoinTran.IsEmpty())
        WriteJoinTransactionCode(component.m_hOutline, component.m_hItem, dialog.m_strJoinTran);
    else if (answer == IDOK) // un-joined: the join code the editor wrote goes too
        RemoveJoinTransactionCode(component.m_hOutline, component.m_hItem);
}
} // namespace

void CollectJoinCandidates(CKItem& component, CStringList& names) {
    CKItem window;
    component.GetParent(window);
    CKObjectList children;
    if (window.GetChildren(children, 0, 0) == 0)
        return;
    names.RemoveAll();
    CString transaction;
    for (POSITION pos = children.GetHeadPosition(); pos != nullptr;) {
        CKItem* child = static_cast<CKItem*>(children.GetNext(pos));
        if (child->GetNamedProperty(TRANSACTION, transaction) && IsFlagOn(transaction))
            names.AddTail(child->GetName());
    }
}

void EditServiceProperties(HWND parent, HOUTLINE outline, HITEM component) {
    if (HostGetItemKind(outline, component) == 0)
        return; // no such item: nothing to edit, no dialog
    CKItem item(outline, component);
    if (IsFlagOn(Read(item, TRANSACTION)))
        EditTransactionService(parent, item);
    else
        EditProgramService(parent, item);
}

int NotifyServiceItem(HOUTLINE outline, HITEM component, DWORD code, DWORD detail) {
    CKWiringObject wiring(outline, component);
    CKString name;
    wiring.GetName(name);
    if (code == NOTIFY_NAMED) {
        wiring.SetNamedProperty(SYMBOLNAME, name);
        wiring.MarkModified(0);
        return 1;
    }
    if (code != NOTIFY_RENAMED || detail != NOTIFY_RENAMED_DETAIL || name.IsEmpty())
        return 1;
    CKString oldName;
    wiring.GetNamedProperty(SYMBOLNAME, oldName);
    if (oldName.IsEmpty())
        return 1;
    // A "rename" to the name it had is no rename: renaming every text that
    // holds the name into itself would only mark them all modified.
    if (std::strcmp(oldName, name) == 0)
        return 0;
    CKWiringObject container;
    if (wiring.GetContainer(container)) {
        CKItem window(outline, container.GetItem());
        RenameSymbol(window, oldName, name, 1, 1);
    }
    wiring.SetNamedProperty(SYMBOLNAME, name);
    wiring.MarkModified(0);
    return 1;
}

} // namespace cics
