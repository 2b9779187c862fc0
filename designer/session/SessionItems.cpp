// A Program Service's data items from the COBOL copybook of the program it calls: the
// copybook read into DSITEMS, written with the IDE's own property write, and the
// module's own list of the items it then offers; or, as a preview, the items and every
// entry that gave none, with nothing changed.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Copybook.h"
#include "PropertyKeys.h"
#include "Session.h"
#include "SourceLists.h"

namespace {

// A copybook is a few hundred lines; anything near this is no copybook.
constexpr std::streamoff kLargestCopybook = 16 * 1024 * 1024;

// Seeks to the end to learn the size before reading anything, so an oversized file is refused
// without loading it. bad() after the read means an I/O error, not just the end of the file.
std::string ReadCopybookFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw CommandError("cannot read the copybook " + path);
    file.seekg(0, std::ios::end);
    std::streamoff size = file.tellg();
    // tellg gives -1 when the size cannot be found; that is refused as too large too.
    if (size < 0 || size > kLargestCopybook)
        throw CommandError(path + " is too large for a copybook");
    file.seekg(0);
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        throw CommandError("cannot read the copybook " + path);
    return text.str();
}

// Pads on the right with spaces; text already as wide or wider comes back unchanged: "AB" at width
// 5 gives "AB   ".
std::string Padded(const std::string& text, std::size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

void PrintPreview(const std::string& source, const std::string& file,
                  const copybook::Reading& reading) {
    // The name column starts as wide as its heading, 12, and widens to the longest item name, so
    // every row lines up under it.
    std::size_t nameWidth = std::string("DSITEMS name").size();
    for (const copybook::DataItem& item : reading.items)
        nameWidth = std::max(nameWidth, item.name.size());
    std::printf("items %s from %s would write %s data items (nothing changed):\n",
                source.c_str(), file.c_str(), std::to_string(reading.items.size()).c_str());
    std::printf("  %s  IN/OUT  STR/NUM  length  COBOL name (line)\n",
                Padded("DSITEMS name", nameWidth).c_str());
    for (const copybook::DataItem& item : reading.items)
        std::printf("  %s  %-6s  %-7s  %6s  %s (%d)\n", Padded(item.name, nameWidth).c_str(),
                    item.input ? "IN" : "OUT", item.string ? "STR" : "NUM",
                    std::to_string(item.length).c_str(), item.cobolName.c_str(), item.line);
    if (reading.skipped.empty())
        return;
    std::printf("skipped:\n");
    for (const copybook::SkippedEntry& entry : reading.skipped)
        std::printf("  %s (%d): %s\n",
                    entry.cobolName.empty() ? "(unnamed)" : entry.cobolName.c_str(), entry.line,
                    entry.reason.c_str());
}

// Callers get either a reading that is ok or a CommandError carrying the copybook reader's reason,
// never a failed reading.
copybook::Reading ReadOrRefuse(const std::string& file, const std::vector<std::string>& inputs) {
    copybook::Reading reading = copybook::ReadCopybook(ReadCopybookFile(file), file, inputs);
    if (!reading.ok)
        throw CommandError(reading.error);
    return reading;
}

} // namespace

HITEM DesignSession::ProgramService(const std::string& name) const {
    OutlineView view = View();
    HITEM source = Item(name);
    std::string flag;
    // A data source is a component whose DataSource flag is exactly FlagOn; any other value, or
    // none, is refused.
    if (!IsComponent(source) || !view.NamedProperty(source, key::DataSource, flag) ||
        flag != key::FlagOn)
        throw CommandError(name + " is no data source");
    // A service with no Transaction property counts as a program service.
    if (view.NamedProperty(source, key::Transaction, flag) && flag == key::FlagOn)
        throw CommandError(name + " is a transaction service: only a program service "
                                  "has data items");
    return source;
}

copybook::Reading DesignSession::ReadItemsOf(const std::string& name, const std::string& file) {
    // Called only for its throw: the result is unused. With no inputs named, every item reads as
    // an output.
    ProgramService(name);
    return ReadOrRefuse(file, {});
}

void DesignSession::Items(const Command& command) {
    OutlineView view = View();
    HITEM source = ProgramService(command.name);
    copybook::Reading reading = ReadOrRefuse(command.value, command.names);
    // The preview returns before anything is written, so the outline stays as it was.
    if (command.preview) {
        PrintPreview(command.name, command.value, reading);
        return;
    }
    if (!view.SetNamedText(source, key::DsItems, reading.dsitems))
        throw CommandError("the outline refused the DSITEMS of " + command.name);
    std::printf("DSITEMS of %s: %s data items from %s\n", command.name.c_str(),
                std::to_string(reading.items.size()).c_str(), command.value.c_str());

    ScratchStringArray array(mervik_);
    int count = korval_.enumItems(DesignWindowOf(source), array.Handle());
    // A negative count from the module is read as no strings, though the raw count is still
    // printed.
    std::vector<std::string> offered = array.Strings(count < 0 ? 0 : count);
    std::printf("DSEnumItems(%s) = %d: %s\n", command.name.c_str(), count,
                JoinNames(offered).c_str());
    std::vector<std::string> written;
    for (const copybook::DataItem& item : reading.items)
        written.push_back(item.name);
    // The lists are compared in order, so the same names in another order also fail the command.
    if (offered != written)
        throw CommandError("the module does not list the data items written to " + command.name);
}
