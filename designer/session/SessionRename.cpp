// Renaming an item as the IDE does: the item's name changes, then the module is told
// (notification 4, detail 4) and carries the new name through the component's window.
#include <cstdio>

#include "RenamePreview.h"
#include "Session.h"

void DesignSession::Rename(const Command& command) {
    HITEM item = Item(command.name);
    if (!IsItemName(command.target))
        throw CommandError("'" + command.target +
                           "' is no name: a letter or '_' first, then letters, digits or '_'");
    if (command.target == command.name)
        throw CommandError(command.name + " has that name already: nothing to rename");
    // The designer finds items by name: two of one name would make the second unreachable.
    if (View().FindByName(command.target) != 0)
        throw CommandError("an item named " + command.target + " exists already");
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
    bool component = IsComponent(item);
    RenamePlan plan = PlanRename(View(), item, newName, component);
    std::printf("rename %s to %s would change:\n", View().Name(item).c_str(), newName.c_str());
    int inside = 0;
    for (const RenameHit& hit : plan.hits) {
        std::printf("  %-30s %-10s \"%s\" -> \"%s\"\n", hit.line.c_str(), hit.where.c_str(),
                    hit.before.c_str(), hit.after.c_str());
        if (!hit.longerName.empty()) {
            ++inside;
            std::printf("  %-30s %-10s ^ %s sits inside the longer name %s\n", "", "",
                        plan.oldName.c_str(), hit.longerName.c_str());
        }
    }
    if (!component)
        std::printf("(%s is no CICS component: only its name changes)\n",
                    View().Name(item).c_str());
    else if (!plan.recorded)
        std::printf("(no SYMBOLNAME is recorded: the module carries nothing through the "
                    "window)\n");
    else
        std::printf("%zu changes in %s, %d of them inside a longer name\n", plan.hits.size(),
                    View().Name(plan.container).c_str(), inside);
}
