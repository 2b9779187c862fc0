// The window base: binding, kind checks, the enclosing container, data type,
// maximum data length and title.
#include "KWindow.h"

#include <charconv>
#include <cstring>

#include "KContainer.h"
#include "KWindowKinds.h"

IMPLEMENT_DYNAMIC(CKWindow, CKItem)

namespace {

// Pairs a declaration kind with the exact text the DataType property holds for it. GetDataType
// maps text to kind and SetDataType maps kind to text through the same table.
struct DataTypeName {
    int code;
    const char* name;
};
// In the order in which a stored name is compared.
const DataTypeName kDataTypes[] = {
    {kind::StringDeclaration, "String"},
    {kind::NumberDeclaration, "Number"},
    {kind::LongStringDeclaration, "Long String"},
    {kind::DateTimeDeclaration, "Date/Time"},
};

// These are the MaxDataLength texts for the two default lengths, and they are compared exactly.
const char kDefaultLength[] = "Default";
const char kClassDefaultLength[] = "Class Default";

// The leading decimal integer of the text; 0 when it starts with none or
// holds one too large for an int.
int LeadingInteger(const char* text) {
    // from_chars accepts neither leading blanks nor a '+', so both are skipped first. For example,
    // " +42 chars" gives 42, "-7" gives -7 and "none" gives 0.
    while (*text == ' ' || *text == '\t')
        ++text;
    if (*text == '+')
        ++text;
    int value = 0;
    if (std::from_chars(text, text + std::strlen(text), value).ec != std::errc())
        return 0;
    return value;
}

} // namespace

CKWindow::CKWindow() : m_hWnd(nullptr) {}

CKWindow::CKWindow(HOUTLINE outline, HITEM item)
    : CKItem(outline, item), m_hWnd(HostGetItemWindow(outline, item)) {}

CKWindow::CKWindow(const CKWindow& other) : CKItem(other), m_hWnd(other.m_hWnd) {}

CKWindow& CKWindow::operator=(const CKWindow& other) {
    CKItem::operator=(other);
    m_hWnd = other.m_hWnd;
    return *this;
}

CKWindow& CKWindow::operator=(const CKItem& other) {
    CKItem::operator=(other);
    m_hWnd = HostGetItemWindow(m_hOutline, m_hItem);
    return *this;
}

BOOL CKWindow::Attach(HOUTLINE outline, HITEM item) {
    if (!CKItem::Attach(outline, item))
        return 0;
    m_hWnd = HostGetItemWindow(m_hOutline, m_hItem);
    return 1;
}

BOOL CKWindow::IsValidKind(int k) { return IsWindowKind(k); }

BOOL CKWindow::IsTopLevel() const { return IsTopLevelWindowKind(GetKind()); }

BOOL CKWindow::GetContainerWindow(CKWindow& out, BOOL topLevel) {
    CKItem ancestor;
    if (!GetParent(ancestor))
        return 0;
    // Climbs past ancestors that are not containers, with one object serving as both source and
    // target of GetParent. Reaching the root without finding a container leaves out unchanged.
    while (!ancestor.IsContainerKind())
        if (!ancestor.GetParent(ancestor))
            return 0;
    out = ancestor; // out's kind check may refuse it: kit error 1000
    // Each step asks for the next container above out. When there is none, the loop stops, keeps
    // the highest container found and still answers 1. For example, a field in a nested container
    // on a form ends at the form.
    while (topLevel && !out.IsTopLevel()) {
        CKContainer container;
        if (!out.GetContainerWindow(container, FALSE))
            break;
        out = container;
    }
    return 1;
}

// Answers 0 both when the property cannot be read and when its text matches no name exactly.
int CKWindow::GetDataType() {
    CString name;
    if (!GetProperty(kind::DataType, name))
        return 0;
    for (const DataTypeName& type : kDataTypes)
        if (name == type.name)
            return type.code;
    return 0;
}

// A code that is not in the table writes nothing and answers 0, so CopyDataType from a window with
// no known type leaves this window unchanged.
BOOL CKWindow::SetDataType(int dataType) {
    for (const DataTypeName& type : kDataTypes)
        if (type.code == dataType)
            return SetProperty(kind::DataType, type.name, TRUE);
    return 0;
}

BOOL CKWindow::SetDataTypeName(const CString& name) {
    return SetProperty(kind::DataType, name, TRUE);
}

BOOL CKWindow::CopyDataType(CKWindow& other) { return SetDataType(other.GetDataType()); }

// For example, "Default" gives -2, "Class Default" gives -3, "255" gives 255, and a text with no
// leading number gives 0.
int CKWindow::GetMaxDataLength() {
    CString text;
    if (!GetProperty(kind::MaxDataLength, text))
        return MAXLENGTH_UNREADABLE;
    if (text == kDefaultLength)
        return MAXLENGTH_DEFAULT;
    if (text == kClassDefaultLength)
        return MAXLENGTH_CLASS_DEFAULT;
    return LeadingInteger(text);
}

BOOL CKWindow::SetMaxDataLength(int length) {
    CString text;
    if (length == MAXLENGTH_CLASS_DEFAULT)
        text = kClassDefaultLength;
    else if (length == MAXLENGTH_DEFAULT)
        text = kDefaultLength;
    else
        text.Format("%i", length);
    return SetProperty(kind::MaxDataLength, text, TRUE);
}

BOOL CKWindow::GetTitle(CString& out) { return GetProperty(kind::Title, out); }

BOOL CKWindow::SetTitle(const char* title) { return SetProperty(kind::Title, title, TRUE); }

BOOL CKWindow::CanChange(int) { return TRUE; }
