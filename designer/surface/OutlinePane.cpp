/*
 * Shows an outline in a tree view filled lazily: AddItem inserts a node whose children are asked
 * for only when it is drawn, Open adds an item's property lines and child items the first time its
 * node opens, and Notify runs Open on expansion and answers the child question from the
 * OutlineView. Each node is keyed by the lines from the root down to it; known_ and open_ keep
 * those keys across Fill, so a node the person opened or closed stays so when the tree is rebuilt.
 */
#include "OutlinePane.h"

#include <vector>

namespace {
// Nodes above this depth open by default: the outline, the application, its windows and
// their sections; an item inside a window shows its properties and code when opened.
constexpr int kOpenDepth = 4;
} // namespace

void OutlinePane::Create(HWND parent, int id) {
    tree_ = CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                            WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS |
                                TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                            0, 0, 10, 10, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleA(nullptr), nullptr);
}

// The text is copied into a local string because pszText is not const.
HTREEITEM OutlinePane::Insert(HTREEITEM parent, const std::string& text, int children) {
    std::string line = text;
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_CHILDREN;
    insert.item.pszText = &line[0];
    insert.item.cChildren = children;
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(tree_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

// The key is the parent's key, a newline, then this line, for example Outline, App then Window1
// joined by newlines; two siblings with the same line share one key and so one open state.
HTREEITEM OutlinePane::AddItem(const OutlineView& view, HITEM item, HTREEITEM parent, int depth) {
    std::string line = view.Line(item);
    // Whether it has anything under it is asked only when the node is drawn.
    HTREEITEM node = Insert(parent, line, I_CHILDRENCALLBACK);
    if (node == nullptr)
        return nullptr;
    Node facts;
    facts.item = item;
    auto up = items_.find(parent);
    facts.key = (up != items_.end() ? up->second.key + "\n" : std::string()) + line;
    facts.depth = depth;
    // A key seen before keeps its remembered state; a new one opens only above kOpenDepth, so
    // depth 3 opens and depth 4 stays closed.
    bool open = known_.count(facts.key) != 0 ? open_.count(facts.key) != 0 : depth < kOpenDepth;
    if (known_.insert(facts.key).second && open)
        open_.insert(facts.key);
    nodes_[item] = node;
    items_[node] = facts;
    if (open) {
        // Filled before the expand message so that it has children to show; the filled flag keeps
        // the expanding notification from adding them twice.
        Open(view, node);
        SendMessageA(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node));
    }
    return node;
}

// Properties come before child items; a property line maps to its owner in properties_ so that
// ItemOf and Selected give that item.
void OutlinePane::Open(const OutlineView& view, HTREEITEM node) {
    auto found = items_.find(node);
    if (found == items_.end() || found->second.filled)
        return;
    found->second.filled = true;
    HITEM item = found->second.item;
    int depth = found->second.depth;
    for (const std::string& property : view.PropertyLines(item))
        if (HTREEITEM line = Insert(node, property, 0))
            properties_[line] = item;
    for (HITEM child = view.FirstChild(item); child != 0; child = view.NextSibling(child))
        AddItem(view, child, node, depth + 1);
}

// Redraw is off while the tree is emptied and rebuilt; the node maps are cleared but known_ and
// open_ are kept, so open states survive.
void OutlinePane::Fill(const OutlineView& view, const std::string& selected) {
    SendMessageA(tree_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    nodes_.clear();
    items_.clear();
    properties_.clear();
    if (HITEM root = view.Root())
        AddItem(view, root, TVI_ROOT, 0);
    SendMessageA(tree_, WM_SETREDRAW, TRUE, 0);
    Select(view, selected);
    InvalidateRect(tree_, nullptr, TRUE);
}

// The chain runs from the item up to the root and is opened from the root down, stopping at the
// first item with no node; the item's own node is not opened.
void OutlinePane::Select(const OutlineView& view, const std::string& name) {
    HITEM item = name.empty() ? 0 : view.FindByName(name);
    // Its ancestors' nodes are filled from the top down, so that it has a node.
    std::vector<HITEM> chain;
    for (HITEM up = item; up != 0; up = view.Parent(up))
        chain.push_back(up);
    for (auto up = chain.rbegin(); up != chain.rend(); ++up) {
        auto node = nodes_.find(*up);
        if (node == nodes_.end())
            break;
        if (*up != item)
            Open(view, node->second);
    }
    // An empty or unknown name gives a null target, which clears the selection.
    auto node = nodes_.find(item);
    HTREEITEM target = node != nodes_.end() ? node->second : nullptr;
    SendMessageA(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(target));
    if (target != nullptr)
        SendMessageA(tree_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(target));
}

// A node is either an item's node or a property line; anything else gives 0.
HITEM OutlinePane::ItemOf(HTREEITEM node) const {
    auto item = items_.find(node);
    if (item != items_.end())
        return item->second.item;
    auto property = properties_.find(node);
    return property != properties_.end() ? property->second : 0;
}

HITEM OutlinePane::Selected() const {
    auto node = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree_, TVM_GETNEXTITEM, TVGN_CARET, 0));
    return node != nullptr ? ItemOf(node) : 0;
}

bool OutlinePane::Notify(const OutlineView& view, const NMHDR* header) {
    if (header->hwndFrom != tree_)
        return false;
    switch (header->code) {
    case TVN_ITEMEXPANDINGA:
    case TVN_ITEMEXPANDINGW: {
        auto change = reinterpret_cast<const NMTREEVIEWA*>(header);
        // Filled before the tree view shows the node's children.
        if (change->action & TVE_EXPAND)
            Open(view, change->itemNew.hItem);
        return true;
    }
    case TVN_ITEMEXPANDEDA:
    case TVN_ITEMEXPANDEDW: {
        // Remembered by its lines, so that it stays open when the pane is filled anew.
        auto change = reinterpret_cast<const NMTREEVIEWA*>(header);
        auto found = items_.find(change->itemNew.hItem);
        if (found == items_.end())
            return true;
        if (change->action & TVE_EXPAND)
            open_.insert(found->second.key);
        else if (change->action & TVE_COLLAPSE)
            open_.erase(found->second.key);
        return true;
    }
    // Answers whether the node shows a button: 1 when its item has a child or a property line,
    // else 0.
    case TVN_GETDISPINFOA:
    case TVN_GETDISPINFOW: {
        auto info = reinterpret_cast<const NMTVDISPINFOA*>(header);
        auto found = items_.find(info->item.hItem);
        if ((info->item.mask & TVIF_CHILDREN) == 0 || found == items_.end())
            return true;
        HITEM item = found->second.item;
        bool any = view.FirstChild(item) != 0 || !view.PropertyLines(item).empty();
        const_cast<NMTVDISPINFOA*>(info)->item.cChildren = any ? 1 : 0;
        return true;
    }
    default:
        return false;
    }
}
