// What the outline library knows of each item kind (the numbers are the kind
// table's): the names the outline shows for them, the type names that declare
// them and the prefixes of default names.
#pragma once

#include <string>

#include "KindTable.h"

namespace mervik {

// The kind's name as the outline shows it (one word, no blank), or null for a kind without one.
const char* KindName(int itemKind);
// The kind of that name, or 0.
int KindByName(const std::string& name);

// The kind that declares an item of the type name under a parent of that kind, or 0.
// Class names are not known here; the outline adds those.
int ChildKindOfType(int parentKind, const std::string& typeName);

// The type name that declares a data type's kind ("Number" for the number
// declaration), or null for a kind that is no data type.
const char* DataTypeName(int itemKind);

bool IsClassDefinitionKind(int itemKind);
bool IsLibraryIncludeKind(int itemKind);
bool IsTopLevelWindowKind(int itemKind);
bool IsChildWindowKind(int itemKind);
// Window kinds whose child windows lie in a contents section: the top-level
// windows, child tables and nested containers.
bool IsContainerWindowKind(int itemKind);
// The section that holds a container window's child windows (a table's lie
// in its table contents, an MDI window's in its MDI contents), or 0.
int ContentsSectionKind(int itemKind);
// The prefix of the default names of the kind, or null when the kind gets none.
const char* DefaultNamePrefix(int itemKind);

} // namespace mervik
