// The outline pane: the outline as the IDE shows it, one tree node an item (the generated
// code's lines included) with its properties, numbered and named, under it before its
// children.  Filled lazily: a node's properties and children are added when it is first
// opened, so a large outline costs what the pane shows, not what the outline holds.  After
// every command it is filled anew with the nodes open that were open before.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <set>
#include <string>

#include "OutlineView.h"

class OutlinePane {
public:
    void Create(HWND parent, int id);
    HWND Handle() const { return tree_; }
    // Fills the tree from the outline; the node of the item named selected is selected.
    void Fill(const OutlineView& view, const std::string& selected);
    // The named item's node selected (its ancestors opened), or none when no item has it.
    void Select(const OutlineView& view, const std::string& name);
    // The item of a node (a property's: its item's), or 0.
    HITEM ItemOf(HTREEITEM node) const;
    // The item of the node the tree has selected, as the tree itself says, or 0.
    HITEM Selected() const;
    // The tree's notifications the pane answers (a node opening, whether a node has any
    // children, a node opened or closed by the person); false for the others.
    bool Notify(const OutlineView& view, const NMHDR* header);

private:
    // The item's node under parent, its properties and children not yet added.
    HTREEITEM AddItem(const OutlineView& view, HITEM item, HTREEITEM parent, int depth);
    HTREEITEM Insert(HTREEITEM parent, const std::string& text, int children);
    // Adds the node's properties and children, once; those remembered open are opened.
    void Open(const OutlineView& view, HTREEITEM node);

    struct Node {
        HITEM item = 0;
        std::string key; // the lines from the root down to it: its node across refills
        int depth = 0;
        bool filled = false;
    };
    HWND tree_ = nullptr;
    std::map<HITEM, HTREEITEM> nodes_;
    std::map<HTREEITEM, Node> items_;
    std::map<HTREEITEM, HITEM> properties_; // a property's node: its item
    std::set<std::string> open_;  // keys of the nodes open
    std::set<std::string> known_; // keys of the nodes shown before: opened as they were left
};
