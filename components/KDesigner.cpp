// The designer's placement of new and copied child windows.
#include "KDesigner.h"

#include "KWiredWindows.h"
#include "KindTable.h"

namespace {
// The host edits the outline inside an edit bracket; one already open is the
// caller's to close.  Close is called on every path.
class EditBracket {
public:
    // The bracket opens an edit only when the host has none open for the outline; m_opened records
    // whether closing is this bracket's job.
    explicit EditBracket(HOUTLINE outline) : m_opened(!HostIsEditOpen(outline)) {
        if (m_opened)
            HostOpenEdit();
    }
    // The mark is asked for on every call. Only the bracket that opened the edit closes and ends
    // it, and only once, because m_opened is cleared.
    void Close(HITEM item) {
        HEDITMARK mark = HostEditMark(item);
        if (m_opened) {
            HostCloseEdit(mark);
            HostEndEdit(1);
            m_opened = false;
        }
    }

private:
    bool m_opened;
};
} // namespace

// Without a contents section, contents' item is 0: the host is not asked, out is attached to item
// 0, and the answer is 0.
BOOL CKDesigner::AddChildWindow(int k, CKWiringObject& out) {
    CKWiringObject contents;
    GetContentsSection(contents);
    HITEM item = contents.GetItem() != 0 ? HostInsertItem(m_hOutline, contents.GetItem(), 0, k) : 0;
    out.AttachItem(item);
    return item != 0;
}

HITEM CKDesigner::CopyAfter(CKWiringObject& source) {
    if (source.GetItem() == 0)
        return 0;
    CKWiringObject parent;
    source.GetParent(parent);
    HOUTLINE outline = source.GetOutline();
    EditBracket bracket(outline);
    // Outline mode 1 holds for the copy alone; the previous mode is back before the wiring is
    // cleared.
    BOOL previous = HostSetOutlineMode(outline, 1);
    HITEM copy =
        HostCopyItem(outline, source.GetItem(), outline, parent.GetItem(), source.GetItem(), 1, 0);
    HostSetOutlineMode(outline, previous);
    // Only a copy the host actually made has its wiring cleared; a refused copy skips this step.
    if (copy != 0)
        CKVisualizerWindow(outline, copy).ClearWiring();
    // Close also runs when the copy was refused, so an edit opened here is ended on both paths.
    bracket.Close(copy);
    return copy;
}

template <class Place>
BOOL CKDesigner::CopyAndPlace(CKWiringObject& out, CKWiringObject& source, BOOL rebuild,
                              Place place) {
    HITEM copy = CopyAfter(source);
    if (copy == 0)
        return 0;
    // out is attached before placing, so the placement's SetPosition writes go to the copy.
    out.AttachItem(copy);
    RECT r = {};
    // The rectangle is in screen coordinates; it stays all zero when the source's window handle is
    // not a window.
    GetWindowRect(source.GetWindow(), &r);
    place(r);
    if (rebuild)
        out.RebuildWindow();
    // Attached again after the rebuild, so out's handles are read afresh from the copy's item.
    out.AttachItem(copy);
    return 1;
}

BOOL CKDesigner::CopyBelow(CKWiringObject& out, CKWiringObject& source, BOOL rebuild) {
    return CopyAndPlace(out, source, rebuild, [&](const RECT& r) {
        int lineHeight = GetLineHeight();
        int top = 0;
        source.GetPosition(kind::Top, &top);
        // A source whose Top is 40, with a height of 20 and a line height of 16, gets a copy with
        // Top 40 + 20 + 8 = 68.
        out.SetPosition(kind::Top, top + (r.bottom - r.top) + lineHeight / 2);
    });
}

BOOL CKDesigner::CopyToRight(CKWiringObject& out, CKWiringObject& source, BOOL rebuild) {
    return CopyAndPlace(out, source, rebuild, [&](const RECT& r) {
        // The point is built in screen coordinates and then converted to this designer's client
        // area; a right edge of 300 with a character width of 7 gives 307 before conversion. Only
        // Left changes.
        POINT corner = {r.right + GetAverageCharWidth(), r.top};
        ScreenToClient(m_hWnd, &corner);
        out.SetPosition(kind::Left, corner.x);
    });
}
