/*
 * Predicts every change a rename makes before anything changes. PlanRename always lists the item's
 * own name first. When the component has a recorded SYMBOLNAME, it walks the container window's
 * subtree through Check, which records each first occurrence of the old name, and ends with the
 * SYMBOLNAME itself. LongerName marks a hit that falls inside a longer identifier, and
 * RenamePreviewText turns the plan into the lines a person reads.
 */
#include "RenamePreview.h"

#include <cctype>
#include <cstdio>

#include "KindTable.h"
#include "PropertyKeys.h"

namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The window that holds the component as the module finds it: the nearest form, MDI
// window, dialog, contents window or nested container at or above it, and for a
// nested container the window that holds it.
HITEM ContainerOf(const OutlineView& view, HITEM item) {
    for (HITEM up = item; up != 0; up = view.Parent(up)) {
        int k = view.Kind(up);
        if (k == kind::NestedContainer)
            return view.Parent(up);
        if (k == kind::FormWindow || k == kind::MDIWindow || k == kind::DialogBox ||
            k == kind::ContentsWindow)
            return up;
    }
    return 0;
}

void Check(RenamePlan& plan, const OutlineView& view, HITEM item, const char* where,
           const std::string& text, const std::string& newName) {
    // Only the first occurrence counts, and find matches any substring, so "Cust" is also found in
    // "CustName".
    std::size_t at = text.find(plan.oldName);
    if (at == std::string::npos)
        return;
    RenameHit hit;
    hit.item = item;
    hit.line = view.Line(item);
    hit.where = where;
    hit.before = text;
    // after replaces that one occurrence only; any later copies in the text stay as they were.
    hit.after = text.substr(0, at) + newName + text.substr(at + plan.oldName.size());
    hit.longerName = LongerName(text, at, plan.oldName.size());
    plan.hits.push_back(hit);
}

} // namespace

std::string LongerName(const std::string& text, std::size_t at, std::size_t length) {
    std::size_t begin = at, end = at + length;
    // The match is widened over name characters on both sides. For example, "CustName" in
    // "x=CustNameX" at 2 gives begin 2 and end 11; 9 > 8, so the result is "CustNameX". In "a
    // CustName b" the width stays 8, and the result is empty.
    while (begin > 0 && IsNameChar(text[begin - 1]))
        --begin;
    while (end < text.size() && IsNameChar(text[end]))
        ++end;
    return end - begin > length ? text.substr(begin, end - begin) : std::string();
}

RenamePlan PlanRename(const OutlineView& view, HITEM item, const std::string& newName,
                      bool componentRename) {
    RenamePlan plan;
    std::string current = view.Name(item);
    // The item's own name hit always comes first, whatever follows.
    RenameHit own;
    own.item = item;
    own.line = view.Line(item);
    own.where = "name";
    own.before = current;
    own.after = newName;
    plan.hits.push_back(own);
    std::string symbol;
    // The module carries a rename only for a component rename with a non-empty SYMBOLNAME;
    // otherwise oldName is the current name.
    plan.recorded = componentRename && view.NamedProperty(item, key::SymbolName, symbol) &&
                    !symbol.empty();
    plan.oldName = plan.recorded ? symbol : current;
    plan.container = ContainerOf(view, item);
    // When the change is not recorded, or there is no container, or the name stays the same, the
    // plan holds the own hit alone.
    if (!plan.recorded || plan.container == 0 || plan.oldName == newName)
        return plan;

    std::string value;
    for (HITEM each : view.Subtree(plan.container)) {
        // Items that have a DataSource property keep their text, so only their JOINTRAN and SOURCE
        // are checked.
        if (!view.HasNamedProperty(each, key::DataSource))
            Check(plan, view, each, "text", view.Text(each), newName);
        if (view.NamedProperty(each, key::JoinTran, value))
            Check(plan, view, each, key::JoinTran, value, newName);
        if (view.NamedProperty(each, key::Source, value)) {
            Check(plan, view, each, key::Source, value, newName);
            // A title is checked only for an item that has both SOURCE and a Command property.
            if (view.HasNamedProperty(each, key::Command) &&
                view.Property(each, kind::Title, value))
                Check(plan, view, each, "title", value, newName);
        }
    }
    RenameHit recorded;
    recorded.item = item;
    recorded.line = own.line;
    recorded.where = key::SymbolName;
    recorded.before = symbol;
    recorded.after = newName;
    // The SYMBOLNAME hit comes last, after every hit in the window.
    plan.hits.push_back(recorded);
    return plan;
}

namespace {
std::string Format(const char* format, const std::string& a, const std::string& b,
                   const std::string& c, const std::string& d) {
    char line[1024];
    // A line longer than the 1023 characters that fit is cut short by snprintf.
    std::snprintf(line, sizeof line, format, a.c_str(), b.c_str(), c.c_str(), d.c_str());
    return line;
}
} // namespace

std::string RenamePreviewText(const OutlineView& view, HITEM item, const std::string& newName,
                              bool componentRename) {
    RenamePlan plan = PlanRename(view, item, newName, componentRename);
    std::string name = view.Name(item);
    std::string text = "rename " + name + " to " + newName + " would change:\n";
    int inside = 0;
    for (const RenameHit& hit : plan.hits) {
        text += Format("  %-30s %-10s \"%s\" -> \"%s\"\n", hit.line, hit.where, hit.before,
                       hit.after);
        if (!hit.longerName.empty()) {
            ++inside;
            // The flag line leaves the first two columns blank, so the caret sits beneath the hit
            // above it.
            text += Format("  %-30s %-10s ^ %s sits inside the longer name %s\n", "", "",
                           plan.oldName, hit.longerName);
        }
    }
    // Exactly one closing line, chosen in order: not a component, no SYMBOLNAME, then a count. The
    // count includes the own and SYMBOLNAME hits.
    if (!componentRename)
        text += "(" + name + " is no CICS component: only its name changes)\n";
    else if (!plan.recorded)
        text += "(no SYMBOLNAME is recorded: the module carries nothing through the window)\n";
    else
        text += std::to_string(plan.hits.size()) + " changes in " + view.Name(plan.container) +
                ", " + std::to_string(inside) + " of them inside a longer name\n";
    return text;
}
