/*
 * Wraps each combo-box message in one method that sends it to the control and casts the reply,
 * turning a null string into an empty one. Only GetLBText does more: it sizes a CString from the
 * item's length before fetching the item's text.
 */
#include "CComboBox.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {
// Null becomes an empty text, so the string messages never hand the control a null pointer.
LPARAM Text(const char* text) {
    return reinterpret_cast<LPARAM>(text == nullptr ? "" : text);
}
} // namespace

int CComboBox::AddString(const char* text) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, Text(text)));
}
int CComboBox::InsertString(int index, const char* text) {
    return static_cast<int>(SendMessage(CB_INSERTSTRING, index, Text(text)));
}
int CComboBox::DeleteString(int index) {
    return static_cast<int>(SendMessage(CB_DELETESTRING, index));
}
void CComboBox::ResetContent() {
    SendMessage(CB_RESETCONTENT);
}
int CComboBox::GetCount() const {
    return static_cast<int>(SendMessage(CB_GETCOUNT));
}
int CComboBox::SelectString(int start, const char* prefix) {
    return static_cast<int>(SendMessage(CB_SELECTSTRING, start, Text(prefix)));
}
int CComboBox::FindString(int start, const char* prefix) const {
    return static_cast<int>(SendMessage(CB_FINDSTRING, start, Text(prefix)));
}
int CComboBox::FindStringExact(int start, const char* text) const {
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, start, Text(text)));
}
int CComboBox::GetCurSel() const {
    return static_cast<int>(SendMessage(CB_GETCURSEL));
}
int CComboBox::SetCurSel(int index) {
    return static_cast<int>(SendMessage(CB_SETCURSEL, index));
}
int CComboBox::GetLBTextLen(int index) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, index));
}

int CComboBox::GetLBText(int index, CString& text) const {
    // The length is asked for first so that the buffer can hold the text; CB_ERR here means the
    // index is out of range.
    int length = GetLBTextLen(index);
    if (length == CB_ERR) {
        text.Empty();
        return CB_ERR;
    }
    int copied = static_cast<int>(
        SendMessage(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.GetBuffer(length))));
    // A copy count outside 0..length, CB_ERR included, leaves the string empty, so its length
    // never exceeds the buffer that was asked for.
    text.ReleaseBuffer(copied >= 0 && copied <= length ? copied : 0);
    // Answers the length that was kept, not the control's reply.
    return text.GetLength();
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, index));
}
int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(SendMessage(CB_SETITEMDATA, index, static_cast<LPARAM>(data)));
}
BOOL CComboBox::LimitText(int maxChars) {
    return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, maxChars));
}
