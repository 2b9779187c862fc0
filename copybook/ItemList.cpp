/*
 * Turns the entries into data items and the DSITEMS text. Lister runs its stages in a fixed order,
 * and each one relies on what the earlier ones left in nodes_. BuildTree nests the entries by
 * level, and Classify picks the skip reason, type and length of each elementary entry. GivesItems
 * marks the subtrees that hold any item, and Spell expands OCCURS into numbered instances.
 * MarkInputs flags the named inputs, Name settles unique DSITEMS names, and Write fills the
 * Reading.
 */
#include "ItemList.h"

#include <algorithm>
#include <map>

#include "Picture.h"
#include "Refusal.h"

namespace copybook {

namespace {

// The shortest item a DSITEMS text can hold ("A IN NUM 1 "): no more items than this fit.
constexpr std::size_t kShortestItem = 11;

// One node per entry, parallel to entries_ by index; parent and children are indexes into the same
// vector.
struct Node {
    int parent = -1;
    std::vector<int> children;
    std::string skipped; // why it gives no data item, or empty
    Shown shown;
    bool input = false;
    std::string base; // its DSITEMS name before OCCURS suffixes
    bool givesItems = false; // it or an entry under it is a data item
};

// One occurrence of an elementary entry; suffix holds its OCCURS indexes from the outermost group
// inward, e.g. "_2_3".
struct Instance {
    int entry;
    std::string suffix;
};

class Lister {
public:
    Lister(const std::vector<Entry>& entries, Reading& reading)
        : entries_(entries), nodes_(entries.size()), reading_(reading) {}

    void Run(const std::vector<std::string>& inputs) {
        BuildTree();
        for (int root : roots_)
            Classify(root, Usage::Unstated, std::string());
        for (int root : roots_)
            GivesItems(root);
        for (int root : roots_)
            Spell(root, std::string());
        MarkInputs(inputs);
        Name();
        Write();
    }

private:
    // Levels 66 and 88 never enter the tree and stay skipped. A 77 closes every open group and is
    // never left open itself. For 01 A, 05 B, 10 C, 05 D: C falls under B, and D pops B (5 >= 5)
    // and sits under A.
    void BuildTree() {
        std::vector<int> open; // the groups an entry of a higher level number falls under
        for (int i = 0; i < int(entries_.size()); ++i) {
            const Entry& entry = entries_[i];
            if (entry.level == 66 || entry.level == 88) {
                nodes_[i].skipped = entry.level == 88 ? "a condition name, level 88"
                                                      : "RENAMES, level 66";
                continue;
            }
            if (entry.level == 77)
                open.clear();
            while (!open.empty() && entries_[open.back()].level >= entry.level)
                open.pop_back();
            nodes_[i].parent = open.empty() ? -1 : open.back();
            (open.empty() ? roots_ : nodes_[open.back()].children).push_back(i);
            if (entry.level != 77)
                open.push_back(i);
        }
    }

    // Decides which entries give data items and the type and length of each.
    void Classify(int i, Usage usage, const std::string& redefined) {
        const Entry& entry = entries_[i];
        Node& node = nodes_[i];
        if (entry.usage != Usage::Unstated)
            usage = entry.usage; // a group's usage holds for the items under it
        // under is the skip reason passed to the children: the first REDEFINES on the path
        // supplies it, and every entry below takes that reason whatever its own REDEFINES says.
        std::string under = redefined;
        if (!redefined.empty())
            node.skipped = redefined;
        else if (!entry.redefines.empty()) {
            node.skipped = "REDEFINES " + entry.redefines +
                           ": the first description of the storage stands";
            under = "under " + Label(i) + ", which redefines " + entry.redefines;
        }
        // A group holds no data of its own; its items come from the elementary entries under it,
        // which inherit its usage.
        if (!node.children.empty()) {
            if (entry.hasPicture)
                throw Refusal(entry.line, Label(i) + " has a PICTURE and entries under it");
            for (int child : node.children)
                Classify(child, usage, under);
            return;
        }
        if (usage == Usage::Pointer || usage == Usage::Index) {
            SkipUnlessSkipped(node, usage == Usage::Pointer ? "a POINTER item" : "an INDEX item");
            return;
        }
        // COMP-1 and COMP-2 take fixed shown values, 15 or 25, from the usage alone and need no
        // PICTURE.
        if (usage == Usage::Comp1 || usage == Usage::Comp2)
            node.shown = {false, usage == Usage::Comp1 ? 15 : 25};
        else if (entry.hasPicture)
            node.shown = ReadPicture(entry.picture, entry.line);
        else
            throw Refusal(entry.line, Label(i) + " is an elementary item without a PICTURE");
        // An unnamed or FILLER elementary item still gets its type and length, but an earlier
        // reason such as a REDEFINES is kept.
        if (entry.name.empty())
            SkipUnlessSkipped(node, "no name of its own");
    }

    void SkipUnlessSkipped(Node& node, const std::string& reason) {
        if (node.skipped.empty())
            node.skipped = reason;
    }

    std::string Label(int i) const {
        const Entry& entry = entries_[i];
        return entry.filler ? "FILLER" : entry.name.empty() ? "an unnamed entry" : entry.name;
    }

    bool GivesItems(int i) {
        Node& node = nodes_[i];
        // Every child is visited even after one of them gives items, so each node's flag is set; a
        // group gives items when any entry below it does.
        node.givesItems = node.children.empty() && node.skipped.empty();
        for (int child : node.children)
            node.givesItems = GivesItems(child) || node.givesItems;
        return node.givesItems;
    }

    // Each data item once for every time it occurs, in file order.  Only entries that
    // give items are spelled out, so a large OCCURS over nothing costs nothing.
    void Spell(int i, const std::string& suffix) {
        const Node& node = nodes_[i];
        if (!node.givesItems)
            return;
        // times is the entry's most occurrences, and with 1 no suffix is added. An entry OCCURS 2
        // under a group OCCURS 3 gives suffixes _1_1 through _3_2.
        long long times = entries_[i].occurs;
        for (long long k = 1; k <= times; ++k) {
            std::string mine = times > 1 ? suffix + "_" + std::to_string(k) : suffix;
            if (node.children.empty()) {
                // The limit is checked before each push, so a huge nested OCCURS is refused after
                // 65534 / 11 = 5957 instances instead of growing without bound.
                if (instances_.size() >= kMaxDataItemsText / kShortestItem)
                    throw Refusal(entries_[i].line, "the data items would not fit in a DSITEMS "
                                                    "text of 65,535 bytes");
                instances_.push_back({i, mine});
            }
            for (int child : node.children)
                Spell(child, mine);
        }
    }

    void MarkInputs(const std::vector<std::string>& inputs) {
        for (const std::string& input : inputs) {
            // Every usable entry of the wanted name is marked, so a name used twice marks both;
            // skipped entries matter only when no usable one exists.
            std::string wanted = NormalName(input);
            std::vector<int> named, skipped;
            for (int i = 0; i < int(entries_.size()); ++i)
                if (!entries_[i].name.empty() && NormalName(entries_[i].name) == wanted)
                    (nodes_[i].skipped.empty() ? named : skipped)
                        .push_back(i);
            if (named.empty() && skipped.empty())
                throw Refusal(0, "in " + Quoted(input) + ": no entry of that name");
            if (named.empty())
                throw Refusal(entries_[skipped[0]].line,
                              "in " + Quoted(input) + ": that entry gives no data item (" +
                                  nodes_[skipped[0]].skipped + ")");
            for (int i : named)
                nodes_[i].input = true;
        }
    }

    // An item is an input when it, or any group above it, was named in the inputs.
    bool Input(int i) const {
        for (; i >= 0; i = nodes_[i].parent)
            if (nodes_[i].input)
                return true;
        return false;
    }

    // The nearest group above with a name of its own, or -1.
    int NamedGroup(int i) const {
        for (i = nodes_[i].parent; i >= 0; i = nodes_[i].parent)
            if (!entries_[i].name.empty())
                return i;
        return -1;
    }

    // Names as DSITEMS writes them; a name that would occur twice is qualified by its group.
    void Name() {
        // Only entries that produced instances get a base name; all the others keep an empty one.
        for (const Instance& instance : instances_)
            nodes_[instance.entry].base = NormalName(entries_[instance.entry].name);
        // Two entries of one name, or two instances that would be written alike.
        std::map<std::string, int> byName, byInstance;
        std::vector<int> twice;
        // seen maps a name to the first entry that used it; a different entry with the same name
        // puts both into twice, while one entry repeated through OCCURS is no clash.
        auto note = [&twice](std::map<std::string, int>& seen, const std::string& name, int entry) {
            auto found = seen.emplace(name, entry);
            if (!found.second && found.first->second != entry) {
                twice.push_back(found.first->second);
                twice.push_back(entry);
            }
        };
        for (const Instance& instance : instances_) {
            note(byName, nodes_[instance.entry].base, instance.entry);
            // byInstance catches names that differ as bases but meet once suffixes are added: a
            // plain entry A_1 and an entry A occurring twice both give A_1.
            note(byInstance, nodes_[instance.entry].base + instance.suffix, instance.entry);
        }
        for (int i : twice) {
            int group = NamedGroup(i);
            // The base equals the plain name only until it is first qualified, so an entry listed
            // twice in twice is prefixed once; an entry with no named group keeps its name and may
            // be refused below.
            if (group >= 0 && nodes_[i].base == NormalName(entries_[i].name))
                nodes_[i].base = NormalName(entries_[group].name) + "_" + nodes_[i].base;
        }
        // After qualifying, any clash left between two different entries is refused instead of
        // written.
        std::map<std::string, int> written;
        for (const Instance& instance : instances_) {
            std::string name = nodes_[instance.entry].base + instance.suffix;
            auto found = written.emplace(name, instance.entry);
            if (!found.second && found.first->second != instance.entry)
                throw Refusal(entries_[instance.entry].line,
                              Label(instance.entry) + " and " + Label(found.first->second) +
                                  " at line " + std::to_string(entries_[found.first->second].line) +
                                  " would both be the data item " + name);
        }
    }

    void Write() {
        if (instances_.empty())
            throw Refusal(0, "no data items");
        // The text is the count, then " NAME IN|OUT STR|NUM LENGTH" per item, e.g. "2 A IN STR 10
        // B OUT NUM 5".
        std::string text = std::to_string(instances_.size());
        for (const Instance& instance : instances_) {
            const Node& node = nodes_[instance.entry];
            DataItem item;
            item.name = node.base + instance.suffix;
            item.input = Input(instance.entry);
            item.string = node.shown.string;
            item.length = node.shown.length;
            item.cobolName = entries_[instance.entry].name;
            item.line = entries_[instance.entry].line;
            text += " " + item.name + (item.input ? " IN " : " OUT ") +
                    (item.string ? "STR " : "NUM ") + std::to_string(item.length);
            // The size is checked after each item, so the refusal names the line of the first item
            // that does not fit.
            if (text.size() > kMaxDataItemsText)
                throw Refusal(item.line, "the data items would not fit in a DSITEMS text of "
                                         "65,535 bytes");
            reading_.items.push_back(item);
        }
        reading_.dsitems = text;
        // Skipped entries are listed in file order: fillers as FILLER and unnamed entries with an
        // empty name.
        for (int i = 0; i < int(entries_.size()); ++i)
            if (!nodes_[i].skipped.empty())
                reading_.skipped.push_back({entries_[i].filler ? "FILLER" : entries_[i].name,
                                            entries_[i].line, nodes_[i].skipped});
    }

    const std::vector<Entry>& entries_;
    std::vector<Node> nodes_;
    std::vector<int> roots_;
    std::vector<Instance> instances_;
    Reading& reading_;
};

} // namespace

void ListItems(const std::vector<Entry>& entries, const std::vector<std::string>& inputs,
               Reading& reading) {
    // The Lister lives only for this call and holds references to entries and reading, both of
    // which outlive it.
    Lister(entries, reading).Run(inputs);
}

} // namespace copybook
