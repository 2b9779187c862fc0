// The component framework's handle on one design-time item: its outline, its
// item and its design window.  A plain value: no kind checks, no run-time
// class of its own; destroying it leaves the outline unchanged.
//
// It reaches the outline through the kit's item reference (KItemRef.h), whose
// rule it keeps: without both an item and an outline handle an operation
// answers what the comment says (0, -1, or the out string unchanged) and
// calls nothing.  That header also lists where it answers differently from the
// kit's item base.
#pragma once

#include "CObject.h"
#include "HostOutline.h"
#include "KItemRef.h"
#include "KString.h"
#include "KindTable.h"

class CKDataSourceLink;

class CKWiringObject : public CObject {
public:
    CKWiringObject(HOUTLINE outline, HITEM item);
    explicit CKWiringObject(HITEM item = 0); // in the current outline
    explicit CKWiringObject(HWND window);
    CKWiringObject(const CKWiringObject& other) = default;
    CKWiringObject& operator=(const CKWiringObject& other);
    ~CKWiringObject() override = default;

    // Virtual operations of the wiring object, in their order.
    // A background text labelling this visualizer, placed before it and left
    // of it with the label form of its data item; 0 for push buttons, radio
    // buttons, check boxes and child tables, and for an item without a parent.
    virtual BOOL CreateLabel();
    // Names the item from its kind's prefix and what it is wired to (its
    // command for a push button, else its data item), or leaves naming to the
    // host when it is wired to nothing.
    virtual BOOL MakeDefaultName();
    virtual BOOL ApplyDefaultName();

    // Binds to the item in the current outline; answers its window.
    HWND AttachItem(HITEM item);
    // Binds to the design window's item; 0 (and nothing changed) for a handle
    // that is not a window, else the outline.
    HOUTLINE AttachWindow(HWND window);
    HITEM GetItem() const { return m_hItem; }
    HWND GetWindow() const { return m_hWnd; }
    HOUTLINE GetOutline() const { return m_hOutline; }
    BOOL IsValid() const { return m_hItem != 0 || m_hOutline != 0 || m_hWnd != nullptr; }

    // Navigation: out (which may be this object) is attached to what is found
    // and the answer is 1; nothing found attaches it to item 0 and answers 0.
    BOOL GetParent(CKWiringObject& out);
    BOOL GetFirstChild(CKWiringObject& out);
    BOOL GetLastChild(CKWiringObject& out);
    BOOL GetNextSibling(CKWiringObject& out);
    BOOL FindSubItem(int kind, CKWiringObject& out);
    BOOL HasSubItem(int kind);
    BOOL IsContainer();
    BOOL GetContentsSection(CKWiringObject& out);
    // The form or dialog that holds this item (a nested container's holder).
    BOOL GetContainer(CKWiringObject& out);
    // A child window of this container by name, letter case ignored, depth first.
    BOOL FindChildWindowByName(const char* name, CKWiringObject& out);
    // Rewires the windows of this form or dialog (and of its nested
    // container) whose SOURCE or MASTER TABLE is exactly the old name; always 1.
    BOOL RenameSourceReferences(const char* oldName, const char* newName);

    // Texts and kinds (-1 / out unchanged without handles).
    int GetKind();
    BOOL GetName(CKString& out);
    BOOL GetText(CKString& out);
    BOOL GetKindName(CKString& out);
    BOOL SetText(const char* text);
    BOOL GetProperty(int kind, CKString& out);
    BOOL SetProperty(int kind, const char* text);
    BOOL NotifyChanged(int kind);
    BOOL SetClass(const char* className);
    // An absent property empties out.
    BOOL GetNamedProperty(const char* name, CKString& out);
    BOOL SetNamedProperty(const char* name, const char* text);
    BOOL RemoveNamedProperty(const char* name);
    BOOL IsDataSource();
    // For a wired window: binds out to the data source its SOURCE names (in
    // its form, or in the whole MDI window for an MDI child form) and loads
    // the source's module; 0, out unchanged, when there is no such source.
    // Defined with CKDataSourceLink (KDataSourceLink.cpp), the class it fills.
    BOOL GetWiredSource(CKDataSourceLink& out);
    // Whether the window is of a value-list control class (its class name,
    // letter case ignored).
    BOOL IsValueListControl();

    // Outline editing.
    BOOL Delete();
    // A copy of the item right after it, unwired; out is attached to the copy.
    BOOL Duplicate(CKWiringObject& out);
    HITEM RebuildWindow();
    BOOL MarkModified(DWORD flags);

    // Positions in pixels; stored as plain decimals in the host's layout unit
    // (DecimalText.h) under 230 left, 233 top, 235 width, 229 height.
    // GetPosition answers 0 and writes nothing for a value that is absent or
    // no plain decimal; SetPosition answers 0 and writes nothing when the host
    // cannot convert the pixels.
    BOOL GetPosition(int kind, int* pixels);
    BOOL SetPosition(int kind, int pixels);

protected:
    CKItemRef Ref() const { return CKItemRef(m_hOutline, m_hItem); }
    BOOL Bound() const { return Ref().IsBound(); }
    // The walk over this container's child windows that the search by name and the
    // rewiring share: the children of section, then (unless nestedDone) once those
    // of the nested container's contents.  Visit answers true to stop the walk;
    // the walk answers whether it was stopped.
    template <class Visit>
    bool WalkChildWindows(CKWiringObject& section, bool nestedDone, Visit visit);

    HWND m_hWnd;
    HITEM m_hItem;
    HOUTLINE m_hOutline;
};

template <class Visit>
bool CKWiringObject::WalkChildWindows(CKWiringObject& section, bool nestedDone, Visit visit) {
    CKWiringObject child;
    section.GetFirstChild(child);
    while (child.m_hItem != 0) {
        if (visit(child))
            return true;
        CKWiringObject next;
        child.GetNextSibling(next);
        child = next;
        if (!nestedDone && child.m_hItem == 0) {
            nestedDone = true;
            CKWiringObject nested, contents;
            FindSubItem(kind::NestedContainer, nested);
            nested.GetContentsSection(contents);
            contents.GetFirstChild(child);
        }
    }
    return false;
}
