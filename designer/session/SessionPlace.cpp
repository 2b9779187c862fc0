// Placing items on a window, as the IDE does when the developer drops one from the
// tool palette: the item with what the IDE gives an item of its kind, its design
// window, and for a component the notification that it was placed.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "KindTable.h"
#include "OutlineInches.h"
#include "PropertyKeys.h"
#include "Session.h"

namespace {

struct Size {
    double width, height;
};

// Without a position, components line up along the top and other items down the left,
// each below the lowest item of its kind so far.
void DefaultPosition(const OutlineView& view, HITEM contents, bool component, double& x,
                     double& y) {
    x = 0.1;
    y = component ? 0.1 : 0.7;
    for (HITEM child = view.FirstChild(contents); child != 0; child = view.NextSibling(child)) {
        bool childIsComponent = view.Kind(child) == kind::CustomControl;
        if (childIsComponent != component)
            continue;
        // Only the two values that place it are read: a form may hold many items.
        std::string start, extent;
        view.Property(child, component ? kind::Left : kind::Top, start);
        view.Property(child, component ? kind::Width : kind::Height, extent);
        double end = std::strtod(start.c_str(), nullptr) + std::strtod(extent.c_str(), nullptr) + 0.1;
        if (component)
            x = std::max(x, end);
        else
            y = std::max(y, end);
    }
}

} // namespace

void DesignSession::Place(const Command& command) {
    OutlineView view = View();
    HITEM window = Item(command.target);
    if (TopLevelWindowOf(window) != window)
        throw CommandError(command.target + " is no top-level window");
    OpenWindow(window);
    if (!IsItemName(command.name))
        throw CommandError("'" + command.name +
                           "' is no name: a letter or '_' first, then letters, digits or '_'");
    if (view.FindByName(command.name) != 0)
        throw CommandError("an item named " + command.name + " exists already");

    bool component = command.kind == "program-service" || command.kind == "transaction-service";
    int itemKind = component ? kind::CustomControl
                   : command.kind == "pushbutton" ? kind::PushButton
                                                  : kind::DataField;
    Size size = component ? Size{0.4, 0.4}
                : itemKind == kind::PushButton ? Size{1.2, 0.35}
                                               : Size{1.5, 0.25};
    HITEM contents = view.Section(window, kind::Contents);
    if (contents == 0)
        contents = view.Append(window, kind::Contents);
    double x = command.x, y = command.y;
    if (!command.hasPosition)
        DefaultPosition(view, contents, component, x, y);

    HITEM item = contents != 0 ? view.Append(contents, itemKind) : 0;
    bool written = item != 0 && view.SetText(item, command.name) &&
                   view.SetProperty(item, kind::Left, OutlineInches(x)) &&
                   view.SetProperty(item, kind::Top, OutlineInches(y)) &&
                   view.SetProperty(item, kind::Width, OutlineInches(size.width)) &&
                   view.SetProperty(item, kind::Height, OutlineInches(size.height));
    if (component) {
        // What the component definition gives each new component.
        const bool transaction = command.kind == "transaction-service";
        written = written && view.SetClass(item, kComponentClass) &&
                  view.SetProperty(item, kind::DataSourceModule, "KORVAL11.DLL") &&
                  view.SetNamedText(item, key::DataSource, key::FlagOn) &&
                  view.SetNamedText(item, key::Transaction,
                                    transaction ? key::FlagOn : key::FlagOff);
        if (!command.value.empty())
            written = written && view.SetNamedText(item, key::DsItems, command.value);
    } else {
        if (itemKind == kind::PushButton)
            written = written && view.SetProperty(item, kind::Title, command.name);
        else // a new field takes any text until its wiring says otherwise (71: the library's "Yes")
            written = written && view.SetProperty(item, kind::DataType, "String") &&
                      view.SetProperty(item, kind::MaxDataLength, "Default");
    }
    // Every window item has its message actions; the module writes generated code there.
    written = written && view.Append(item, kind::MessageActions) != 0;
    if (!written)
        throw CommandError("the outline refused the new item " + command.name);

    HWND itemWindow = view.RebuildWindow(item);
    if (itemWindow == nullptr)
        throw CommandError("the library made no design window for " + command.name);
    char className[64] = {};
    GetClassNameA(itemWindow, className, sizeof className);
    std::printf("placed %s %s in %s at %s,%s; its design window is of class %s\n",
                command.kind.c_str(), command.name.c_str(), command.target.c_str(),
                OutlineInches(x).c_str(), OutlineInches(y).c_str(), className);
    if (component) {
        int answer = korval_.notifyItem(outline_, item, 0, 1, 0, 0);
        std::printf("NWinPropNotifyItem(%s, code 1) = %d\n", command.name.c_str(), answer);
    }
}
