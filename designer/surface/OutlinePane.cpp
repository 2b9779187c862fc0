#include "OutlinePane.h"

void OutlinePane::Create(HWND parent, int id) {
    tree_ = CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                            WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS |
                                TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                            0, 0, 10, 10, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleA(nullptr), nullptr);
}

void OutlinePane::Add(const OutlineView& view, HITEM item, HTREEITEM parent) {
    std::string line = view.Line(item);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = &line[0];
    HTREEITEM node = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    if (node == nullptr)
        return;
    nodes_[item] = node;
    items_[node] = item;
    for (HITEM child = view.FirstChild(item); child != 0; child = view.NextSibling(child))
        Add(view, child, node);
    SendMessageA(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node));
}

void OutlinePane::Fill(const OutlineView& view, const std::string& selected) {
    SendMessageA(tree_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    nodes_.clear();
    items_.clear();
    if (HITEM root = view.Root())
        Add(view, root, TVI_ROOT);
    SendMessageA(tree_, WM_SETREDRAW, TRUE, 0);
    Select(view, selected);
    InvalidateRect(tree_, nullptr, TRUE);
}

void OutlinePane::Select(const OutlineView& view, const std::string& name) {
    HITEM item = name.empty() ? 0 : view.FindByName(name);
    auto node = nodes_.find(item);
    HTREEITEM target = node != nodes_.end() ? node->second : nullptr;
    SendMessageA(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(target));
    if (target != nullptr)
        SendMessageA(tree_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(target));
}

HITEM OutlinePane::ItemOf(HTREEITEM node) const {
    auto item = items_.find(node);
    return item != items_.end() ? item->second : 0;
}
