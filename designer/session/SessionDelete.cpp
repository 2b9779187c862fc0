// Deleting an item with everything below it (its message actions, its generated code),
// as the IDE's Delete does.  The module is not told: of its notifications only the
// placing and the renaming of a component mean anything to it.  What still names a
// deleted data source is said, since its wiring now points at nothing.
#include <cstdio>
#include <utility>
#include <vector>

#include "KindTable.h"
#include "PropertyKeys.h"
#include "Session.h"

void DesignSession::Delete(const Command& command) {
    HITEM item = Item(command.name);
    int itemKind = View().Kind(item);
    if (item == View().Root() || itemKind == kind::Application)
        throw CommandError(command.name + " is the application: the designer does not delete it");
    if (TopLevelWindowOf(item) == item)
        throw CommandError(command.name +
                           " is a top-level window: the designer does not delete a whole form");
    HITEM top = TopLevelWindowOf(item);
    // The items that name it in their SOURCE or JOINTRAN, with the property.
    std::vector<std::pair<std::string, const char*>> wired;
    if (View().HasNamedProperty(item, key::DataSource) && top != 0) {
        std::string value;
        for (HITEM each : View().Subtree(top))
            for (const char* property : {key::Source, key::JoinTran})
                if (each != item && View().NamedProperty(each, property, value) &&
                    value == command.name)
                    wired.push_back({View().Name(each), property});
    }
    if (!View().Delete(item))
        throw CommandError("the outline refused to delete " + command.name);
    std::printf("deleted %s\n", command.name.c_str());
    for (const auto& still : wired)
        std::printf("%s still names %s in its %s\n", still.first.c_str(), command.name.c_str(),
                    still.second);
}
