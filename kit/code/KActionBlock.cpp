#include "KActionBlock.h"

IMPLEMENT_DYNAMIC(CKActionBlock, CKItem)

CKActionBlock::CKActionBlock() : m_hInsertAfter(0), m_hParent(0) {}

CKActionBlock::CKActionBlock(HOUTLINE outline, HITEM item)
    : CKItem(outline, item), m_hInsertAfter(HostGetFirstChild(outline, item)), m_hParent(item) {}

CKActionBlock& CKActionBlock::operator=(const CKItem& other) {
    CKItem::operator=(other);
    m_hParent = m_hItem;
    m_hInsertAfter = HostGetFirstChild(m_hOutline, m_hItem);
    return *this;
}

BOOL CKActionBlock::Attach(HOUTLINE outline, HITEM item) {
    BOOL result = CKItem::Attach(outline, item);
    // A failed attach leaves the block unbound: no statement may go on into
    // the block it was attached to before.
    m_hParent = result ? m_hItem : 0;
    m_hInsertAfter = result ? HostGetFirstChild(m_hOutline, m_hItem) : 0;
    return result;
}

BOOL CKActionBlock::IsValidKind(int k) {
    return k == kind::Actions || k == kind::MessageAction;
}

BOOL CKActionBlock::FindStatement(const char* pattern, BOOL matchCase, BOOL partial,
                                  BOOL fullLine) {
    // A plain item receives the match: a statement is of no block kind.
    CKItem found(*this);
    if (!FindItem(pattern, found, matchCase, partial, fullLine))
        return 0;
    return SetInsertionPoint(found.m_hItem);
}

BOOL CKActionBlock::SetInsertionPoint(HITEM statement) {
    m_hInsertAfter = statement;
    m_hParent = HostGetParent(m_hOutline, statement);
    return 1;
}

BOOL CKActionBlock::ParseStatement(CString& text, int* statementKind) {
    // The canonical text is a string the library keeps.
    text = CKString(HostParseStatement(text, m_hOutline, m_hItem, statementKind));
    return !text.IsEmpty();
}

BOOL CKActionBlock::AddStatement(const char* text) {
    if (m_hParent == 0)
        return 0;
    CKString statement(text);
    int statementKind = 0;
    if (!ParseStatement(statement, &statementKind))
        return 0;
    HITEM created = HostInsertItem(m_hOutline, m_hParent, m_hInsertAfter, statementKind);
    if (created == 0)
        return 0;
    if (!CKItem(m_hOutline, created).WriteText(statement)) {
        // A statement without its text is no statement: take it out again.
        HostDeleteItem(m_hOutline, created);
        return 0;
    }
    m_hInsertAfter = created;
    return 1;
}
