// One item of an outline: its kind, its line of text, the numbered properties
// held on its own line, its named properties and its place in the tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mervik {

// The most bytes an item's line of text (or a numbered property's value)
// holds; the editor's lines have 16-bit lengths, as named properties do.
constexpr std::size_t kMaxItemTextBytes = 65535;

struct NumberedProperty {
    int kind;
    std::string text;
};

// The change notifications an item received, counted by the kind they named.
// The first two kinds an item hears of (a text and one property, typically)
// are counted in place: counting costs no allocation in an outline of any size.
class NotificationCounts {
public:
    void Add(int kind);
    unsigned Count(int kind) const;

private:
    std::pair<int, unsigned> inPlace_[2] = {}; // a count of 0: the place is free
    std::unique_ptr<std::vector<std::pair<int, unsigned>>> more_; // made for a third kind
};

// A named property's value is a byte block of its stored length; texts carry their NUL.
struct NamedProperty {
    std::string name;
    std::string bytes;
};

struct Item {
    uint32_t handle = 0;
    uint32_t outline = 0;
    int kind = 0;
    std::string text;
    bool isProtected = false;
    uint32_t modifiedFlags = 0;
    // Kept with the item, so that they go when the item goes.
    NotificationCounts notifications;
    std::vector<NumberedProperty> numbered;
    std::vector<NamedProperty> named;
    // Deleted while a change record was kept: out of the tree, its handle refused, kept
    // whole by the record until that is undone (the item comes back) or forgotten.
    bool detached = false;
    // The change record that holds this item's state from before the record's first
    // change to it, and the one the item was inserted under (0: none).
    uint32_t recordedIn = 0;
    uint32_t insertedIn = 0;

    Item* parent = nullptr;
    Item* firstChild = nullptr;
    Item* lastChild = nullptr;
    Item* next = nullptr;
    Item* previous = nullptr;

    NumberedProperty* FindNumbered(int propertyKind);
    const NumberedProperty* FindNumbered(int propertyKind) const;
    NamedProperty* FindNamed(const std::string& propertyName);
    void SetNumbered(int propertyKind, const std::string& value);
    void SetNamed(const std::string& propertyName, const std::string& value);
    bool RemoveNamed(const std::string& propertyName);
    // The first child of that kind, or null.
    Item* FindChildOfKind(int childKind) const;
};

// The item's name: its text up to the first ':', '!', blank or tab.
std::string NameOfText(const std::string& text);
// Whether NameOfText(text) is name, without making a copy: a walk over every item asks it.
bool TextNames(const std::string& text, const std::string& name);

} // namespace mervik
