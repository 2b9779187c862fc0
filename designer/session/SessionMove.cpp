// Moving an item on its window, as the IDE does when the developer drags it or nudges it
// with the arrow keys: its left and top written in the outline's units, as `place`
// writes them; its size stays.
#include <cstdio>

#include "KindTable.h"
#include "OutlineInches.h"
#include "Session.h"

HITEM DesignSession::ChildWindow(const std::string& name, const char* verb) const {
    HITEM item = Item(name);
    HITEM parent = View().Parent(item);
    int section = parent != 0 ? View().Kind(parent) : 0;
    if (section != kind::Contents && section != kind::MDIContents &&
        section != kind::TableContents)
        throw CommandError(name + " is no window on a form: " + verb +
                           " takes the items of a window's contents");
    return item;
}

void DesignSession::Move(const Command& command) {
    HITEM item = ChildWindow(command.name, "move");
    // A line has no place of its own: it lies between its two end points.
    if (View().Kind(item) == kind::Line)
        throw CommandError(command.name + " is a line: it is placed by its end points");
    std::string left = OutlineInches(command.x), top = OutlineInches(command.y);
    if (!View().SetProperty(item, kind::Left, left) || !View().SetProperty(item, kind::Top, top))
        throw CommandError("the outline refused the position of " + command.name);
    std::printf("moved %s to %s,%s\n", command.name.c_str(), left.c_str(), top.c_str());
}
