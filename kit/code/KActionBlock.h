// A block of statements (a message action's, or a function's actions
// section) and a cursor in it: statements are written as text, each parsed
// by the host, after the insertion point and at its level.
#pragma once

#include "KItem.h"

class CKActionBlock : public CKItem {
    DECLARE_DYNAMIC(CKActionBlock)
public:
    CKActionBlock();
    // The insertion point starts at the item's first statement.
    CKActionBlock(HOUTLINE outline, HITEM item);
    ~CKActionBlock() override = default;
    CKActionBlock(const CKActionBlock& other) = default;
    CKActionBlock& operator=(const CKActionBlock& other) = default;
    // The item base's assignment (kind check, kit error 1000 on refusal);
    // the insertion point then starts at the new item's first statement.
    CKActionBlock& operator=(const CKItem& other);

    // The item base's Attach; on success the insertion point moves to the
    // new item's first statement, on failure the block takes no statement.
    BOOL Attach(HOUTLINE outline, HITEM item) override;
    BOOL IsValidKind(int kind) override;

    // Finds the first item of the block's subtree (the block's own item first)
    // that matches the pattern, as the item base's pattern search does, and
    // makes it the insertion point.
    virtual BOOL FindStatement(const char* pattern, BOOL matchCase, BOOL partial, BOOL fullLine);

    // Inserts the statement, in the host's canonical form and of the kind the
    // host gives it, after the insertion point, which then moves to it.  0
    // when the host does not parse the text or refuses the statement; the
    // outline is then as it was.
    BOOL AddStatement(const char* text);
    // Later statements follow this one, at its level.  Always 1.
    BOOL SetInsertionPoint(HITEM statement);
    // Replaces the text by the host's canonical form of it and gives the
    // statement's kind; nonzero when the host gave a text.
    BOOL ParseStatement(CString& text, int* statementKind);

    HITEM m_hInsertAfter; // the statement after which the next one goes; 0: first
    HITEM m_hParent;      // the item under which statements are inserted
};
