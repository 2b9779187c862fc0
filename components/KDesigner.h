// The designer's view of a form, dialog or MDI window: where new and copied
// child windows go, and which data sources its windows may be wired to.
// A value object over the wiring object's handles, like the formatter.
#pragma once

#include "KFormatter.h"

class CKDesigner : public CKFormatter {
public:
    CKDesigner() = default;
    explicit CKDesigner(HITEM item) : CKFormatter(item) {}
    explicit CKDesigner(HWND window) : CKFormatter(window) {}
    ~CKDesigner() override = default;

    virtual BOOL DesignHook1(DWORD) { return 1; }
    virtual BOOL DesignHook2(DWORD) { return 1; }
    // A new child window of the kind, first in the contents; out is attached
    // to it (to item 0, answering 0, when the host refuses it).
    virtual BOOL AddChildWindow(int kind, CKWiringObject& out);
    // An unwired copy of source right after it, half a line below it, or
    // one character width right of it; out is attached to the copy.  0 and
    // nothing changed when the host refuses the copy.
    virtual BOOL CopyBelow(CKWiringObject& out, CKWiringObject& source, BOOL rebuild);
    virtual BOOL CopyToRight(CKWiringObject& out, CKWiringObject& source, BOOL rebuild);

    // The data sources among this window's child windows, those of its nested
    // container and, for an MDI window, of its active child form.  Each window
    // searched inserts its sources from the position on, so this window's own
    // come first, in outline order.  Always 0.
    virtual int ListDataSources(HWND list, int position);
    // As ListDataSources, each row a data-source record (KListAdapter.h) that
    // the list's owner frees.
    virtual int ListDataSourceRows(HWND list, int position);
    // As ListDataSources, sent as combo-box messages whatever the window.
    virtual int ListDataSourcesInCombo(HWND combo, int position);
    // The first data source of that name, letter case ignored, searched in the
    // active MDI child, the nested container, then here; out is attached to it.
    virtual BOOL FindDataSource(const char* name, CKWiringObject& out);

private:
    // A copy of source after it, unwired; 0 when the host refuses it.
    HITEM CopyAfter(CKWiringObject& source);
    // The copy, attached to out and placed from the source's screen rectangle.
    template <class Place>
    BOOL CopyAndPlace(CKWiringObject& out, CKWiringObject& source, BOOL rebuild, Place place);
    // The windows a data-source search goes into before this one's own.
    template <class Visit> bool VisitNested(Visit visit, int depth);
    template <class Insert> void InsertSources(Insert insert, int position, int depth);
    bool FindSource(const char* name, CKWiringObject& out, int depth);
};
