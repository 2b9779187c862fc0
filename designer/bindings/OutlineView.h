// One open outline as the designer reads and edits it: the outline operations of
// MERVIK11.DLL by ordinal, with item names and property values as std::string.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "MervikBinding.h"

class OutlineView {
public:
    OutlineView(const MervikBinding& mervik, DWORD outline) : m_(mervik), outline_(outline) {}
    DWORD Handle() const { return outline_; }

    HITEM Root() const;
    HITEM Parent(HITEM item) const;
    HITEM FirstChild(HITEM item) const;
    HITEM LastChild(HITEM item) const;
    HITEM NextSibling(HITEM item) const;
    // The first item in outline order with that name (comment lines have none), or 0.
    HITEM FindByName(const std::string& name) const;
    // The direct child of that kind (a section), or 0.
    HITEM Section(HITEM item, int sectionKind) const;
    // Every item below root, root first, depth first.
    std::vector<HITEM> Subtree(HITEM root) const;

    int Kind(HITEM item) const;
    std::string KindName(int itemKind) const;
    std::string Name(HITEM item) const;
    std::string Text(HITEM item) const;
    // The kind name and text, as the outline shows the item.
    std::string Line(HITEM item) const;
    bool SetText(HITEM item, const std::string& text) const;

    // A named property's text: its stored bytes up to the first NUL.  False when absent.
    bool NamedProperty(HITEM item, const char* name, std::string& value) const;
    bool HasNamedProperty(HITEM item, const char* name) const;
    // Stores the text with its terminating NUL, as the IDE and the module write texts.
    bool SetNamedText(HITEM item, const char* name, const std::string& value) const;
    bool Property(HITEM item, int propertyKind, std::string& value) const;
    // Every property of the item, numbered and named, a line each as the outline's text
    // holds it (=230 "0.5\"", @"DATASOURCE" "YES\0"); none for an unknown item.
    std::vector<std::string> PropertyLines(HITEM item) const;
    bool SetProperty(HITEM item, int propertyKind, const std::string& value) const;
    bool SetClass(HITEM item, const char* className) const;

    // A new item of that kind as the parent's last child, or 0.
    HITEM Append(HITEM parent, int itemKind) const;
    // Deletes the item with everything below it; its handles are stale after.
    bool Delete(HITEM item) const;
    HWND ItemWindow(HITEM item) const;
    HWND RebuildWindow(HITEM item) const;
    HITEM WindowItem(HWND window) const;

private:
    const MervikBinding& m_;
    DWORD outline_;
};
