// The outline pane: the outline as the IDE shows it, one tree node an item (the generated
// code's lines included), filled anew after every command.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string>

#include "OutlineView.h"

class OutlinePane {
public:
    void Create(HWND parent, int id);
    HWND Handle() const { return tree_; }
    // Fills the tree from the outline; the node of the item named selected is selected.
    void Fill(const OutlineView& view, const std::string& selected);
    // The named item's node selected, or none when no item has that name.
    void Select(const OutlineView& view, const std::string& name);
    // The item of a node, or 0.
    HITEM ItemOf(HTREEITEM node) const;

private:
    // The item's node under parent, with the nodes of everything below it.
    void Add(const OutlineView& view, HITEM item, HTREEITEM parent);

    HWND tree_ = nullptr;
    std::map<HITEM, HTREEITEM> nodes_;
    std::map<HTREEITEM, HITEM> items_;
};
