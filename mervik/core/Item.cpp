/*
 * Gives an item linear lookups and in-place updates of its numbered and named properties. It also
 * provides a counter of notifications by kind that fills two inline slots before allocating, and
 * matching of an item's name against its text.
 */
#include "Item.h"

#include <algorithm>

namespace mervik {

NumberedProperty* Item::FindNumbered(int propertyKind) {
    for (NumberedProperty& property : numbered)
        if (property.kind == propertyKind)
            return &property;
    return nullptr;
}

const NumberedProperty* Item::FindNumbered(int propertyKind) const {
    // Reuses the non-const search, which only reads, so no property is changed through the cast.
    return const_cast<Item*>(this)->FindNumbered(propertyKind);
}

NamedProperty* Item::FindNamed(const std::string& propertyName) {
    for (NamedProperty& property : named)
        if (property.name == propertyName)
            return &property;
    return nullptr;
}

// An existing value is overwritten in place and a new one appended, so properties keep the order
// they were first set in.
void Item::SetNumbered(int propertyKind, const std::string& value) {
    if (NumberedProperty* property = FindNumbered(propertyKind))
        property->text = value;
    else
        numbered.push_back({propertyKind, value});
}

void Item::SetNamed(const std::string& propertyName, const std::string& value) {
    if (NamedProperty* property = FindNamed(propertyName))
        property->bytes = value;
    else
        named.push_back({propertyName, value});
}

bool Item::RemoveNamed(const std::string& propertyName) {
    auto found = std::find_if(named.begin(), named.end(), [&](const NamedProperty& property) {
        return property.name == propertyName;
    });
    if (found == named.end())
        return false;
    named.erase(found);
    return true;
}

Item* Item::FindChildOfKind(int childKind) const {
    for (Item* child = firstChild; child != nullptr; child = child->next)
        if (child->kind == childKind)
            return child;
    return nullptr;
}

// Example: kinds 4, 9, 4, 2 leave the slots at (4,2) and (9,1) and put (2,1) in the overflow list.
void NotificationCounts::Add(int kind) {
    for (auto& place : inPlace_)
        if (place.second != 0 && place.first == kind) {
            ++place.second;
            return;
        }
    if (more_)
        for (auto& entry : *more_)
            if (entry.first == kind) {
                ++entry.second;
                return;
            }
    // A count of 0 marks a free slot; the matching searches above must finish first so a kind is
    // never counted in two places.
    for (auto& place : inPlace_)
        if (place.second == 0) {
            place = {kind, 1u};
            return;
        }
    if (!more_)
        more_ = std::make_unique<std::vector<std::pair<int, unsigned>>>();
    more_->emplace_back(kind, 1u);
}

unsigned NotificationCounts::Count(int kind) const {
    for (const auto& place : inPlace_)
        if (place.second != 0 && place.first == kind)
            return place.second;
    if (more_)
        for (const auto& entry : *more_)
            if (entry.first == kind)
                return entry.second;
    return 0;
}

namespace {
const char kNameEnds[] = ":! \t";
}

std::string NameOfText(const std::string& text) {
    return text.substr(0, text.find_first_of(kNameEnds));
}

bool TextNames(const std::string& text, const std::string& name) {
    if (text.size() < name.size() || text.compare(0, name.size(), name) != 0)
        return false;
    if (name.find_first_of(kNameEnds) != std::string::npos)
        return false; // no name holds an end of a name
    // The length excludes the array's terminating NUL, so a NUL byte after the name does not count
    // as an end; "Field1!x" names "Field1" but not "Field".
    return text.size() == name.size() ||
           std::char_traits<char>::find(kNameEnds, sizeof kNameEnds - 1, text[name.size()]) !=
               nullptr;
}

} // namespace mervik
