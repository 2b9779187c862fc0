// One outline item as the outline library names it (outline handle, item
// handle), and every library call the kit makes on one item.  The item base
// (CKItem) and the component framework's wiring object (CKWiringObject) both
// reach their item through it, so the calls and the rule for a usable
// reference are written once.  A plain value: it owns nothing.
//
// The rule: a reference names an item only when both handles are nonzero.
// Without them every item operation below answers 0 (no item, failure, the
// out string left as it was) and asks the library nothing, which is what the
// library itself answers for handle 0.  Operations on the outline alone
// (SetOutlineMode, CheckOutline) need only the outline handle.
//
// The two classes differ where their callers rely on it, and only there:
//
// | what                         | CKItem                         | CKWiringObject                |
// |------------------------------|--------------------------------|-------------------------------|
// | navigation binds the out     | in this item's outline, by the | in the library's current      |
// | object                       | out object's own Attach        | outline (AttachItem)          |
// | navigation finds nothing     | GetFirstChild, GetParent,      | out attached to item 0;       |
// | (or the object is unbound)   | FindSubItem: out invalid;      | unbound: out untouched        |
// |                              | GetNextSibling, FindChild:     |                               |
// |                              | out untouched                  |                               |
// | GetKind of an unbound object | 0                              | -1                            |
// | GetText that fails           | the empty text                 | out untouched                 |
// | an absent named property     | out untouched                  | out emptied (untouched when   |
// |                              |                                | the object is unbound)        |
// | texts received               | Lent                           | Copied                        |
// | numbered property            | its sub-item's text, else the  | the item's line (where the    |
// |                              | item's line; writing the       | library also finds a          |
// |                              | sub-item notifies it           | sub-item); no notification    |
// | named property value         | bytes; length 0 is a text with | a text stored with its zero;  |
// |                              | its zero; a null value with    | a null text is refused        |
// |                              | length 0 stores an empty value |                               |
// | Delete                       | the item alone                 | inside an edit bracket        |
// | MarkModified                 | flags 1, then its two values   | the low 16 bits of its flags  |
// |                              |                                | with bit 0 set, then 0, 0     |
//
// tests/components/KItemRefTest.cpp tests them in one table, all but the two
// that show only in the library's calls (texts received, Delete's bracket).
#pragma once

#include "CString.h"
#include "HostOutline.h"

class CKItemRef {
public:
    // How a getter's text reaches the caller.
    enum Receipt {
        Lent,   // the slot starts at 0: the library lends a string it keeps, or makes a
                // new one that is freed here
        Copied, // into a caller string of size 1 made beforehand, freed after
    };

    CKItemRef(HOUTLINE outline, HITEM item) : m_hOutline(outline), m_hItem(item) {}

    HOUTLINE Outline() const { return m_hOutline; }
    HITEM Item() const { return m_hItem; }
    bool IsBound() const { return m_hOutline != 0 && m_hItem != 0; }
    // The same outline's other item.
    CKItemRef At(HITEM item) const { return CKItemRef(m_hOutline, item); }

    // Tree: the item found, or 0.
    HITEM Parent() const;
    HITEM FirstChild() const;
    HITEM LastChild() const;
    HITEM NextSibling() const;
    HITEM PreviousSibling() const;
    // The sub-item of that kind; this item itself when it holds the property on its line.
    HITEM SubItem(int kind, int flag) const;
    HITEM NamedChild(int sectionKind, const char* name) const;

    // Reading.  A getter that fails leaves out as it was.
    int Kind() const;
    BOOL Text(int mode /* 0 name, 1 text */, CString& out, Receipt how) const;
    // The text where the library holds it, without a copy: valid until the
    // next call to the library; "" (length 0) for none.
    const char* PeekText(int& length) const;
    // The numbered property on the item's line (or in its sub-item of that
    // kind, as the library finds it); flag 1 lends the outline's string.
    BOOL Property(int kind, int flag, CString& out, Receipt how) const;
    BOOL NamedProperty(const char* name, CString& out, Receipt how) const;
    // The name of this item's kind as the library reports it now.
    BOOL KindName(CString& out, Receipt how) const;
    static BOOL NameOfKind(int kind, CString& out, Receipt how);
    BOOL IsProtected() const;
    HWND Window() const;

    // Writing.  Texts go with their number of lines.
    BOOL SetText(const char* text) const;
    BOOL SetProperty(int kind, const char* text) const;
    BOOL NotifyChanged(int kind) const;
    // A null name is refused.
    BOOL SetClass(const char* className) const;
    BOOL SetNamedProperty(const char* name, const void* value, WORD length) const;
    // The text with its zero; a null text, or one too long for the 16-bit
    // length, is refused and nothing is written.
    BOOL SetNamedText(const char* name, const char* text) const;
    BOOL RemoveNamedProperty(const char* name) const;
    BOOL MarkModified(DWORD flags, DWORD first, DWORD second) const;
    // Lets the library name the item.
    BOOL SetDefaultName() const;
    // The text in the form the outline stores names; FALSE, text unchanged,
    // when the library refuses it.
    static BOOL PrepareText(CString& text);

    // Editing.
    // A new item of the kind under this one, after `after` (0: first).
    HITEM InsertChild(HITEM after, int kind) const;
    BOOL Delete() const;
    // A new item of the kind as this one's last child.
    HITEM AppendChild(int kind) const;
    // These two work inside an edit bracket, which they open and close unless
    // the outline has one open.
    HITEM InsertChildInEdit(HITEM after, int kind) const;
    BOOL DeleteInEdit() const;
    // A copy of the item under parent, right after the item, made in outline mode.
    HITEM CopyAfter(HITEM parent) const;
    // The item's design window made anew; answers the new window.
    HWND RebuildWindow() const;
    BOOL SetOutlineMode(BOOL on) const;
    // The library's two consistency checks, the second only when the first passes.
    void CheckOutline() const;

private:
    HOUTLINE m_hOutline;
    HITEM m_hItem;
};
