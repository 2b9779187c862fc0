// Wiring push buttons and fields to a data source as the IDE's wiring does: the
// source's module lists what it offers, the designer stores the choice on the wired
// item and asks the module to format it.
#include <algorithm>
#include <cstdio>

#include "KindTable.h"
#include "PropertyKeys.h"
#include "Session.h"
#include "SourceLists.h"

// Commands come back in a scratch list box made on the designer window, data items in a scratch
// string array made from mervik_; count is the module's raw answer, which callers print, and a
// negative count reads no strings.
std::vector<std::string> DesignSession::Offers(HWND sourceWindow, bool commands,
                                              int& count) const {
    if (commands) {
        ScratchListBox list(designer_);
        count = korval_.enumCommands(sourceWindow, list.Handle());
        return list.Strings();
    }
    ScratchStringArray array(mervik_);
    count = korval_.enumItems(sourceWindow, array.Handle());
    return array.Strings(count < 0 ? 0 : count);
}

// The item must carry the DataSource property with exactly the FlagOn value; a missing property
// and any other value are both refused.
std::vector<std::string> DesignSession::OfferedBy(const std::string& name, bool commands) {
    HITEM source = Item(name);
    std::string flag;
    if (!View().NamedProperty(source, key::DataSource, flag) || flag != key::FlagOn)
        throw CommandError(name + " is no data source");
    int count = 0;
    return Offers(DesignWindowOf(source), commands, count);
}

// Every check comes before any property is written: the wired item's kind, the source's DataSource
// flag, the shared top-level window, then the source's own list; so a refused wiring leaves the
// outline as it was.
void DesignSession::Wire(const Command& command) {
    OutlineView view = View();
    HITEM wired = Item(command.name);
    HITEM source = Item(command.target);
    // The reader accepts only "command" or "item" as the kind, so anything but "command" here is
    // data-item wiring.
    bool commander = command.kind == "command";
    int wiredKind = view.Kind(wired);
    // A command can only go on a push button, a data item only on a single-line or multiline data
    // field.
    if (commander && wiredKind != kind::PushButton)
        throw CommandError(command.name + " is no push button: only push buttons send commands");
    if (!commander && wiredKind != kind::DataField && wiredKind != kind::MultilineField)
        throw CommandError(command.name + " is no field: only fields show data items");
    std::string flag;
    if (!view.NamedProperty(source, key::DataSource, flag) || flag != key::FlagOn)
        throw CommandError(command.target + " is no data source");
    // Items in different top-level windows cannot be wired to each other, even when both checks
    // above pass.
    if (TopLevelWindowOf(wired) != TopLevelWindowOf(source))
        throw CommandError(command.name + " and " + command.target +
                           " are not in the same window");
    HWND sourceWindow = DesignWindowOf(source);

    int count = 0;
    std::vector<std::string> offered = Offers(sourceWindow, commander, count);
    if (commander) {
        std::printf("DSEnumCommands(%s) = %d: %s\n", command.target.c_str(), count,
                    JoinNames(offered).c_str());
        // The value must equal one offered name exactly, as std::find compares whole strings; a
        // partial or differently cased name is refused and the full offer is listed.
        if (std::find(offered.begin(), offered.end(), command.value) == offered.end())
            throw CommandError(command.target + " does not offer the command \"" +
                               command.value + "\"; it offers " + JoinNames(offered));
        // formatCommander receives only the outline and the item, so the chosen command and its
        // source are stored on the item before it is called.
        if (!view.SetNamedText(wired, key::Command, command.value) ||
            !view.SetNamedText(wired, key::Source, command.target))
            throw CommandError("the outline refused the wiring of " + command.name);
        // The item's code is taken before formatting and handed with the entry name to
        // SayWhenNoCode after it.
        std::string code = CodeOf(wired);
        int answer = korval_.formatCommander(outline_, wired);
        std::printf("DSFormatCommander(%s) = %d\n", command.name.c_str(), answer);
        // An answer of zero counts as failure; any other value lets the wiring stand.
        if (answer == 0)
            throw CommandError("the module could not format " + command.name);
        SayWhenNoCode("DSFormatCommander", wired, code);
        return;
    }
    std::printf("DSEnumItems(%s) = %d: %s\n", command.target.c_str(), count,
                JoinNames(offered).c_str());
    if (std::find(offered.begin(), offered.end(), command.value) == offered.end())
        throw CommandError(command.target + " does not offer the data item \"" + command.value +
                           "\"; it offers " + JoinNames(offered));
    if (!view.SetNamedText(wired, key::Source, command.target) ||
        !view.SetNamedText(wired, key::Item, command.value))
        throw CommandError("the outline refused the wiring of " + command.name);
    std::string code = CodeOf(wired);
    // Unlike formatCommander, formatVisualizer also gets the source item; Call passes 0 in its
    // place.
    int answer = korval_.formatVisualizer(outline_, wired, source, 0);
    std::printf("DSFormatVisualizer(%s) = %d\n", command.name.c_str(), answer);
    if (answer == 0)
        throw CommandError("the module could not format " + command.name);
    SayWhenNoCode("DSFormatVisualizer", wired, code);
}

// An entry called by name on an item, as a developer tries one out.
void DesignSession::Call(const Command& command) {
    // Calls the entry directly, with none of Wire's checks on kind, data source or window; the
    // target is looked up before the entry name is matched.
    HITEM item = Item(command.target);
    const std::string& entry = command.name;
    const char* name = command.target.c_str();
    if (entry == "DSEnumItems" || entry == "DSEnumCommands") {
        int count = 0;
        std::vector<std::string> offered =
            Offers(DesignWindowOf(item), entry == "DSEnumCommands", count);
        std::printf("%s(%s) = %d: %s\n", entry.c_str(), name, count, JoinNames(offered).c_str());
    } else if (entry == "DSFormatCommander") {
        std::printf("DSFormatCommander(%s) = %d\n", name, korval_.formatCommander(outline_, item));
    } else if (entry == "DSFormatVisualizer") {
        std::printf("DSFormatVisualizer(%s) = %d\n", name,
                    korval_.formatVisualizer(outline_, item, 0, 0));
    } else {
        throw CommandError("no entry " + entry + " to call (DSEnumItems, DSEnumCommands, "
                           "DSFormatCommander or DSFormatVisualizer)");
    }
}
