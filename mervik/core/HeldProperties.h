// The numbered properties that each window kind holds from the moment the IDE
// makes the window, with the value it has until someone writes it.  An item
// holds these whether or not its outline spells them out, so an outline that
// leaves one out (hand-written, or from an older IDE) reads the same as one
// that writes the value down; only a written value is saved.
#pragma once

namespace mervik {

// The value a never-written property of that kind reads as on an item of that
// kind, or null when items of the kind do not hold the property.
const char* HeldPropertyDefault(int itemKind, int propertyKind);

} // namespace mervik
