// The text form of an outline.  One line each, indented by two blanks a level:
//
//   <kind> <text>              an item: its kind name (or number), a blank, its text
//   =<number> "<value>"        a numbered property held on the item line above
//   @"<name>" "<value>"        a named property of the item above (bytes, escaped)
//   #protected                 the item above is protected
//
// Property lines sit one level below their item and before its children.  Texts
// and values escape '\\', '"', control bytes and bytes from 0x80 as \\, \", \n,
// \r, \t, \0 and \xHH, so the file is plain ASCII and saving what was loaded
// gives the same bytes.  Lines end in LF or CR LF, the file may begin with a UTF-8
// byte-order mark and its last line may lack a line end: the outline saves the way
// its file was found (TextForm).
#pragma once

#include <cstdint>
#include <string>

#include "OutlineStore.h"

namespace mervik {

struct LoadResult {
    uint32_t outline = 0; // 0 when the text was refused
    int line = 0;         // the line that was refused
    std::string message;
};

// Loads the text as a new outline; a malformed text (or one too large for the
// library's memory or handles) leaves no outline behind, and its message shows the
// file's bytes escaped.  An empty text is an empty outline.
LoadResult LoadOutline(OutlineStore& store, const std::string& text, const std::string& name);
// The same for the text of a file, where an empty one is refused: an outline file always
// holds its application item, so an empty one is a file cut short, not a design.
LoadResult LoadOutlineFileText(OutlineStore& store, const std::string& text,
                               const std::string& name);
std::string SaveOutline(const Outline& outline);
// The item's property lines as the file holds them, each after indent and ended by lineEnd.
void SaveProperties(const Item& item, const std::string& indent, const char* lineEnd,
                    std::string& out);
// The lines of an item and its subtree as the file writes them, the item at depth 0,
// each line ended by a line feed.
std::string SaveSubtree(const Item& item);

} // namespace mervik
