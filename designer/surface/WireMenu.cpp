/*
 * Builds the "Wire to" popup for a push button or field, with a submenu for each data-source item
 * under the form that lists what the session says that source offers. The picked id is then mapped
 * back to its WireChoice. Ids follow append order from kFirstChoice, so an id minus kFirstChoice
 * indexes the choices vector.
 */
#include "WireMenu.h"

#include <vector>

#include "KindTable.h"
#include "PropertyKeys.h"

namespace {

// Not 0, because TrackPopupMenu with TPM_RETURNCMD answers 0 when nothing is picked, and the
// greyed placeholder lines carry 0.
constexpr UINT kFirstChoice = 1;

// A menu shows '&' as the underline of the next letter: a text shown as it is doubles it.
std::string MenuText(const std::string& text) {
    // For example, "Save & Exit" is shown as "Save && Exit".
    std::string shown;
    for (char c : text)
        shown += c == '&' ? std::string("&&") : std::string(1, c);
    return shown;
}

bool IsDataSource(const OutlineView& view, HITEM item) {
    std::string flag;
    // A missing DataSource property counts as no source.
    return view.NamedProperty(item, key::DataSource, flag) && flag == key::FlagOn;
}

} // namespace

bool IsWireable(const OutlineView& view, HITEM item) {
    int itemKind = view.Kind(item);
    return itemKind == kind::PushButton || itemKind == kind::DataField ||
           itemKind == kind::MultilineField;
}

bool PickWiring(HWND owner, DesignSession& session, HITEM wired, HITEM form, POINT screen,
                WireChoice& choice) {
    OutlineView view = session.View();
    // Push buttons are offered commands, and fields are offered data items.
    bool commands = view.Kind(wired) == kind::PushButton;
    std::vector<WireChoice> choices;
    HMENU menu = CreatePopupMenu();
    HMENU wireTo = CreatePopupMenu();
    // If either menu cannot be made, the one that was made is destroyed and nothing is shown.
    if (menu == nullptr || wireTo == nullptr) {
        if (menu != nullptr)
            DestroyMenu(menu);
        if (wireTo != nullptr)
            DestroyMenu(wireTo);
        return false;
    }
    int sources = 0;
    for (HITEM item : view.Subtree(form)) {
        if (!IsDataSource(view, item))
            continue;
        std::string name = view.Name(item);
        std::string flag;
        bool transaction =
            view.NamedProperty(item, key::Transaction, flag) && flag == key::FlagOn;
        HMENU source = CreatePopupMenu();
        // A source whose submenu cannot be made is left out and not counted.
        if (source == nullptr)
            continue;
        std::vector<std::string> offered;
        std::string failure;
        // A source that throws keeps its submenu, with the error shown as a greyed line.
        try {
            offered = session.OfferedBy(name, commands);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        for (const std::string& value : offered) {
            choices.push_back({name, value, commands});
            // The third choice appended gets id 3.
            AppendMenuA(source, MF_STRING, kFirstChoice + choices.size() - 1,
                        MenuText(value).c_str());
        }
        if (offered.empty()) {
            // Shown, greyed, so that the person sees the source and why it offers nothing.
            std::string none = !failure.empty() ? "(cannot list: " + failure + ")"
                               : commands     ? "(no commands)"
                                              : "(no data items)";
            AppendMenuA(source, MF_STRING | MF_GRAYED, 0, MenuText(none).c_str());
        }
        std::string label = name + (transaction ? " (Transaction Service)" : " (Program Service)");
        AppendMenuA(wireTo, MF_POPUP, reinterpret_cast<UINT_PTR>(source), MenuText(label).c_str());
        ++sources;
    }
    if (sources == 0)
        AppendMenuA(wireTo, MF_STRING | MF_GRAYED, 0, "(no data source in this window)");
    AppendMenuA(menu, MF_POPUP | (sources == 0 ? MF_GRAYED : 0),
                reinterpret_cast<UINT_PTR>(wireTo), "&Wire to");
    SetForegroundWindow(owner);
    UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y, 0, owner,
        nullptr));
    DestroyMenu(menu); // its submenus with it
    // Rejects 0 (menu dismissed) and any id outside the choices.
    if (chosen < kFirstChoice || chosen - kFirstChoice >= choices.size())
        return false;
    choice = choices[chosen - kFirstChoice];
    return true;
}
