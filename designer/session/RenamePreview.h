// What renaming a component will change, found before anything changes: the module
// carries the old name (the component's recorded SYMBOLNAME) into every item of the
// component's container window, replacing its first occurrence in each item's text
// (data sources keep theirs), in JOINTRAN, in SOURCE and in a commander's title.  The
// match is not limited to whole names, so each hit inside a longer name is flagged.
#pragma once

#include <string>
#include <vector>

#include "OutlineView.h"

struct RenameHit {
    HITEM item = 0;
    std::string line;  // the item as the outline shows it
    std::string where; // "name", "text", "SYMBOLNAME", "JOINTRAN", "SOURCE", "title"
    std::string before, after;
    std::string longerName; // the longer name the hit sits in, or empty
};

struct RenamePlan {
    std::string oldName;   // the name the module replaces: SYMBOLNAME, else the current name
    bool recorded = false; // the component has a SYMBOLNAME: the module will carry the change
    HITEM container = 0;   // the window whose items the module visits
    std::vector<RenameHit> hits;
};

// The plan for renaming the item to newName; componentRename: the module will be told.
RenamePlan PlanRename(const OutlineView& view, HITEM item, const std::string& newName,
                      bool componentRename);

// The plan as a person reads it: a line per hit, each hit inside a longer name flagged
// beneath it, and what the module will carry through the window.
std::string RenamePreviewText(const OutlineView& view, HITEM item, const std::string& newName,
                              bool componentRename);

// The word of letters, digits and '_' around text[at, at+length), when it is longer.
std::string LongerName(const std::string& text, std::size_t at, std::size_t length);
