// Renaming an item as the IDE does: the item's name changes, then the module is told
// (notification 4, detail 4) and carries the new name through the component's window.
#include <cstdio>

#include "RenamePreview.h"
#include "Session.h"

HITEM DesignSession::RenameTarget(const std::string& name, const std::string& newName) const {
    HITEM item = Item(name);
    if (!IsItemName(newName))
        throw CommandError("'" + newName +
                           "' is no name: a letter or '_' first, then letters, digits or '_'");
    if (newName == name)
        throw CommandError(name + " has that name already: nothing to rename");
    // The designer finds items by name: two of one name would make the second unreachable.
    if (View().FindByName(newName) != 0)
        throw CommandError("an item named " + newName + " exists already");
    return item;
}

std::string DesignSession::RenamePreviewOf(const std::string& name,
                                           const std::string& newName) const {
    HITEM item = RenameTarget(name, newName);
    return RenamePreviewText(View(), item, newName, IsComponent(item));
}

void DesignSession::Rename(const Command& command) {
    HITEM item = RenameTarget(command.name, command.target);
    if (command.preview) {
        PreviewRename(item, command.target);
        return;
    }
    std::string text = View().Text(item);
    std::string current = View().Name(item);
    if (!View().SetText(item, command.target + text.substr(current.size())))
        throw CommandError("the outline refused the name " + command.target);
    std::printf("renamed %s to %s\n", command.name.c_str(), command.target.c_str());
    if (IsComponent(item)) {
        int answer = korval_.notifyItem(outline_, item, 0, 4, 4, 0);
        std::printf("NWinPropNotifyItem(%s, code 4, detail 4) = %d\n", command.target.c_str(),
                    answer);
    }
}

void DesignSession::PreviewRename(HITEM item, const std::string& newName) const {
    std::fputs(RenamePreviewText(View(), item, newName, IsComponent(item)).c_str(), stdout);
}
