#include "HeldProperties.h"

#include "ItemKinds.h"

namespace mervik {
namespace {

struct HeldProperty {
    int property;
    const char* value;
};

// A new window lies at the origin of its parent with no size until it is placed.
const HeldProperty kGeometry[] = {
    {kind::Left, "0"}, {kind::Top, "0"}, {kind::Width, "0"}, {kind::Height, "0"}};
// A line is placed by its two end points instead.
const HeldProperty kLineGeometry[] = {
    {kind::LineFirstX, "0"}, {kind::LineFirstY, "0"}, {kind::LineSecondX, "0"},
    {kind::LineSecondY, "0"}};
// Windows that show a caption start without one.
const HeldProperty kTitle[] = {{kind::Title, ""}};
// A new field takes any text until its wiring says otherwise.
const HeldProperty kField[] = {
    {kind::MaxDataLength, "Default"}, {kind::DataType, "String"}, {kind::Editable, "Yes"}};
const HeldProperty kMultilineField[] = {
    {kind::MaxDataLength, "Default"}, {kind::DataType, "Long String"}, {kind::Editable, "Yes"}};

template <std::size_t N> const char* Lookup(const HeldProperty (&table)[N], int property) {
    for (const HeldProperty& entry : table)
        if (entry.property == property)
            return entry.value;
    return nullptr;
}

bool HasTitle(int itemKind) {
    return IsTopLevelWindowKind(itemKind) || itemKind == kind::PushButton ||
           itemKind == kind::RadioButton || itemKind == kind::CheckBox ||
           itemKind == kind::BackgroundText || itemKind == kind::GroupBox;
}

// The windows the IDE places, by kind; the window kinds known only by their
// number hold nothing until their file says so.
bool IsPlacedWindow(int itemKind) {
    switch (itemKind) {
    case kind::ChildTable:
    case kind::DataField:
    case kind::MultilineField:
    case kind::PushButton:
    case kind::RadioButton:
    case kind::CheckBox:
    case kind::BackgroundText:
    case kind::ListBox:
    case kind::ComboBox:
    case kind::Picture:
    case kind::GroupBox:
    case kind::CustomControl:
    case kind::NestedContainer:
    case kind::ChildTableWindow:
        return true;
    default:
        return IsTopLevelWindowKind(itemKind);
    }
}

} // namespace

const char* HeldPropertyDefault(int itemKind, int propertyKind) {
    if (itemKind == kind::Line)
        return Lookup(kLineGeometry, propertyKind);
    if (!IsPlacedWindow(itemKind))
        return nullptr;
    if (const char* value = Lookup(kGeometry, propertyKind))
        return value;
    if (HasTitle(itemKind))
        if (const char* value = Lookup(kTitle, propertyKind))
            return value;
    if (itemKind == kind::DataField || itemKind == kind::ComboBox)
        return Lookup(kField, propertyKind);
    if (itemKind == kind::MultilineField)
        return Lookup(kMultilineField, propertyKind);
    return nullptr;
}

} // namespace mervik
