/*
 * Turns an outline into its text form and back. LoadOutline opens a new outline in the store and
 * counts its item lines first. It then reads one line at a time, keeping in path the last item
 * read at each depth, and applies attribute lines to the item one level up. Any ParseError,
 * length_error or bad_alloc closes that outline again and restores the store's current outline.
 * SaveOutline walks the outline through SaveItem and SaveProperties, which escape with Escape what
 * Unescape reads, and it ends lines as the loaded TextForm recorded.
 */
#include "OutlineFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include "ItemKinds.h"
#include "OutlineWalk.h"

namespace mervik {
namespace {

// Upper-case digits, so saved \x escapes always use A to F, while HexDigit also reads a to f.
const char kHex[] = "0123456789ABCDEF";

// No line the library writes comes near this; a longer one is not an outline's.
constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

// Each byte maps to itself or to one escape: a tab becomes \t, a quote becomes \", and the byte
// 0xE9 becomes \xE9 from its high and low nibbles.
std::string Escape(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\0':
            out += "\\0";
            break;
        default:
            // Left here are the control bytes without a letter escape and the bytes from 0x7F
            // through 0xFF.
            if (byte < 0x20 || byte >= 0x7F) {
                out += "\\x";
                out += kHex[byte >> 4];
                out += kHex[byte & 15];
            } else {
                out += c;
            }
        }
    }
    return out;
}

// A part of the file as a message may show it: escaped (never raw bytes) and short.
std::string Shown(const std::string& bytes) {
    // The cut to 40 bytes happens before escaping, so the shown text may run longer than 40
    // characters.
    const std::size_t most = 40;
    return bytes.size() <= most ? Escape(bytes) : Escape(bytes.substr(0, most)) + "...";
}

struct ParseError {
    std::string message;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reads escaped bytes from text at pos up to the end, or up to a closing quote when quoted.
std::string Unescape(const std::string& text, std::size_t& pos, bool quoted) {
    std::string out;
    while (pos < text.size()) {
        // pos ends past the last byte read, which in a quoted value is the closing quote. Quoted,
        // the text a\x41" gives aA.
        char c = text[pos++];
        if (quoted && c == '"')
            return out;
        // In an unquoted item text a raw quote is refused; a quote there must be written \".
        if (!quoted && c == '"')
            throw ParseError{"unescaped quote in text"};
        if (c != '\\') {
            out += c;
            continue;
        }
        if (pos >= text.size())
            throw ParseError{"unterminated escape"};
        char e = text[pos++];
        switch (e) {
        case '\\':
            out += '\\';
            break;
        case '"':
            out += '"';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case '0':
            out += '\0';
            break;
        case 'x': {
            // Both hex digits must be present before pos moves on by two, so a text ending in \x4
            // is refused and not read past its end.
            int high = pos < text.size() ? HexDigit(text[pos]) : -1;
            int low = pos + 1 < text.size() ? HexDigit(text[pos + 1]) : -1;
            if (high < 0 || low < 0)
                throw ParseError{"bad \\x escape"};
            out += static_cast<char>(high * 16 + low);
            pos += 2;
            break;
        }
        default:
            throw ParseError{"unknown escape"};
        }
    }
    // A quoted value that reaches the end of the line without its closing quote is refused.
    if (quoted)
        throw ParseError{"unterminated value"};
    return out;
}

std::string Quoted(const std::string& text, std::size_t& pos) {
    // The value must open with a quote right at pos, and Unescape then starts after it.
    if (pos >= text.size() || text[pos] != '"')
        throw ParseError{"value must be quoted"};
    ++pos;
    return Unescape(text, pos, true);
}

void ExpectEnd(const std::string& text, std::size_t pos) {
    if (pos != text.size())
        throw ParseError{"unexpected text after value"};
}

int ParseKind(const std::string& token) {
    if (!token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        })) {
        // A number may have at most six digits and no leading zero, so 0 and 007 are refused, and
        // stoi never overflows on 999999.
        if (token.size() > 6 || token[0] == '0')
            throw ParseError{"bad kind number"};
        return std::stoi(token);
    }
    // A token that is not all digits goes to KindByName, where a 0 means the name is unknown.
    int found = KindByName(token);
    if (found == 0)
        throw ParseError{"unknown kind name '" + Shown(token) + "'"};
    return found;
}

void ApplyAttribute(Item& item, const std::string& line) {
    // The caller passes only bodies that start with '=', '@' or '#'. A pos of 1 skips the '@' of a
    // named property.
    std::size_t pos = 1;
    if (line[0] == '#') {
        // Only the exact line #protected is a flag, so any text after it is refused.
        if (line != "#protected")
            throw ParseError{"unknown flag"};
        item.isProtected = true;
        return;
    }
    if (line[0] == '=') {
        std::size_t blank = line.find(' ');
        if (blank == std::string::npos)
            throw ParseError{"property line without value"};
        // The number is what stands between '=' and the first blank: in =12 "x" it is 12, and the
        // quoted value starts at position 4.
        std::string number = line.substr(1, blank - 1);
        if (number.empty() || number.size() > 6 ||
            number.find_first_not_of("0123456789") != std::string::npos || number[0] == '0')
            throw ParseError{"bad property number"};
        pos = blank + 1;
        std::string value = Quoted(line, pos);
        ExpectEnd(line, pos);
        if (value.size() > kMaxItemTextBytes)
            throw ParseError{"property value of " + std::to_string(value.size()) +
                             " bytes: a value holds at most " + std::to_string(kMaxItemTextBytes)};
        int propertyKind = std::stoi(number);
        // Each property kind may appear at most once per item, so a second line for it fails the
        // whole load.
        if (item.FindNumbered(propertyKind) != nullptr)
            throw ParseError{"property given twice"};
        item.numbered.push_back({propertyKind, value});
        return;
    }
    std::string name = Quoted(line, pos);
    // The name must be non-empty and be followed by exactly one blank before its quoted value.
    if (name.empty() || pos >= line.size() || line[pos] != ' ')
        throw ParseError{"bad named property"};
    ++pos;
    std::string value = Quoted(line, pos);
    ExpectEnd(line, pos);
    if (value.size() > 0xFFFF)
        throw ParseError{"named property value of " + std::to_string(value.size()) +
                             " bytes: a value holds at most 65535"};
    if (item.FindNamed(name) != nullptr)
        throw ParseError{"named property given twice"};
    item.named.push_back({name, value});
}

void SaveItem(const Item& item, int depth, const char* lineEnd, std::string& out) {
    // Two blanks for each depth level. A kind without a name is written as its number, which
    // ParseKind reads back.
    std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    const char* name = KindName(item.kind);
    out += indent;
    out += name != nullptr ? std::string(name) : std::to_string(item.kind);
    // The text goes out escaped but unquoted, which is what the loader's unquoted Unescape reads.
    // An empty text writes no blank, so it loads back as empty.
    if (!item.text.empty())
        out += ' ' + Escape(item.text);
    out += lineEnd;
    // Attribute lines go two blanks deeper than their item, the depth the loader expects for them.
    if (item.isProtected)
        out += indent + "  #protected" + lineEnd;
    SaveProperties(item, indent + "  ", lineEnd, out);
}

const char kByteOrderMark[] = "\xEF\xBB\xBF";

// Outline files are text: a control byte (a raw tab aside) means binary data.
void RefuseControlBytes(const std::string& line) {
    // Only a CR at the very end of a line has been stripped before this check, so a CR inside a
    // line is refused. Bytes from 0x80 up pass here, though Escape never writes them.
    for (std::size_t i = 0; i < line.size(); ++i) {
        auto byte = static_cast<unsigned char>(line[i]);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            throw ParseError{"binary data, not outline text: the byte " +
                             Escape(std::string(1, line[i])) + " at column " +
                             std::to_string(i + 1)};
    }
}

// The item lines of a text, counted before any is made: a file of more items than the
// library can hold is refused at once instead of after filling memory with them.
std::size_t ItemLines(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        // A line is counted when its first non-blank comes before its line feed and is not '=',
        // '@' or '#'. Lines of only blanks are not counted.
        std::size_t body = text.find_first_not_of(' ', start);
        if (body < end && body < text.size() && text[body] != '=' && text[body] != '@' &&
            text[body] != '#')
            ++count;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return count;
}

std::string Level(std::size_t depth) { return "level " + std::to_string(depth); }

} // namespace

void SaveProperties(const Item& item, const std::string& indent, const char* lineEnd,
                    std::string& out) {
    for (const NumberedProperty& property : item.numbered)
        out += indent + "=" + std::to_string(property.kind) + " \"" + Escape(property.text) +
               "\"" + lineEnd;
    for (const NamedProperty& property : item.named)
        out += indent + "@\"" + Escape(property.name) + "\" \"" + Escape(property.bytes) + "\"" +
               lineEnd;
}

LoadResult LoadOutline(OutlineStore& store, const std::string& text, const std::string& name) {
    LoadResult result;
    // The store's current outline is remembered so that a refused load can restore it after
    // closing the new outline.
    uint32_t previousCurrent = store.current;
    uint32_t handle = store.Open(name);
    Outline* outline = store.FindOutline(handle);
    // path[d] is the last item read at depth d; path[0] is the root.
    std::vector<Item*> path{outline->root};
    // hasChildren[d] is true once an item has been read under path[d], after which attribute lines
    // for path[d] are refused.
    std::vector<bool> hasChildren{false};
    TextForm form;
    std::size_t start = 0;
    // A leading byte-order mark is skipped and recorded, so saving writes it again.
    if (text.compare(0, 3, kByteOrderMark) == 0) {
        form.byteOrderMark = true;
        start = 3;
    }
    int lineNumber = 0;
    try {
        std::size_t items = ItemLines(text);
        // The count is checked against the room left in the store, before any item is made.
        if (items > OutlineStore::kMostItems - store.LiveItems())
            throw ParseError{"the text holds " + std::to_string(items) +
                             " items; the library holds at most " +
                             std::to_string(OutlineStore::kMostItems) + " at once"};
        while (start < text.size()) {
            ++lineNumber;
            std::size_t end = text.find('\n', start);
            // When no line feed is left, next is npos + 1, that is 0; the branch below replaces it
            // at once.
            std::size_t next = end + 1;
            if (end == std::string::npos) {
                end = next = text.size();
                // Set false only when the last line has no LF, so saving can leave off the final
                // line end.
                form.finalLineEnd = false;
            } else if (end > start && text[end - 1] == '\r') {
                --end;
                // crlf is decided by the first line's ending alone. A CR before any later LF is
                // still stripped.
                form.crlf = form.crlf || lineNumber == 1;
            }
            if (end - start > kMaxLineBytes)
                throw ParseError{"a line of " + std::to_string(end - start) +
                                 " bytes: no outline line is longer than " +
                                 std::to_string(kMaxLineBytes)};
            std::string line = text.substr(start, end - start);
            start = next;
            RefuseControlBytes(line);

            std::size_t blanks = line.find_first_not_of(' ');
            // A line that is empty or holds only blanks is refused, so a text ending in two line
            // feeds fails. A single final line feed ends the loop instead.
            if (blanks == std::string::npos)
                throw ParseError{"empty line"};
            // A tab met where the blanks end is refused, since only blanks indent.
            if (line[blanks] == '\t')
                throw ParseError{"a tab in the indentation: each level is two blanks"};
            if (blanks % 2 != 0)
                throw ParseError{"indentation of " + std::to_string(blanks) +
                                 " blanks: each level is two blanks"};
            std::size_t depth = blanks / 2;
            std::string body = line.substr(blanks);

            if (body[0] == '=' || body[0] == '@' || body[0] == '#') {
                // An attribute belongs to the item one level up, before its children.
                if (path.size() == 1)
                    throw ParseError{"property line before any item"};
                // An attribute at depth d applies to path[d], the item read at depth d - 1. Depth
                // 0 would name the root, and a depth with no item in path has no owner.
                if (depth == 0 || depth >= path.size())
                    throw ParseError{"property line at " + Level(depth) +
                                     ": it belongs one level below its item, here " +
                                     Level(path.size() - 1)};
                // A longer path means a child of path[depth] has been read and is still on it;
                // hasChildren also catches children whose entries were cut from the path later.
                if (depth + 1 < path.size() || hasChildren[depth])
                    throw ParseError{"property line after children"};
                ApplyAttribute(*path[depth], body);
                continue;
            }
            // With a path of root plus one item, an item may sit at depth 0 or 1; depth 2 is
            // refused.
            if (depth + 1 > path.size())
                throw ParseError{"indentation jumps from " + Level(path.size() - 1) + " to " +
                                 Level(depth) +
                                 ": an item is at most one level deeper than the item above it"};
            std::size_t blank = body.find(' ');
            int itemKind = ParseKind(body.substr(0, blank));
            Item* parent = path[depth];
            // Cutting the path drops every deeper level, so the new item becomes the latest at its
            // depth.
            path.resize(depth + 1);
            hasChildren.resize(depth + 1);
            hasChildren[depth] = true;
            // Appending after the parent's last child keeps the items in file order.
            Item* item = store.Insert(*parent, parent->lastChild, itemKind);
            if (blank != std::string::npos) {
                std::size_t pos = blank + 1;
                item->text = Unescape(body, pos, false);
                // The store is told of the text before its size is checked; a text found too long
                // throws anyway and the whole outline is closed.
                store.NoteText(*item);
                if (item->text.size() > kMaxItemTextBytes)
                    throw ParseError{"item text of " + std::to_string(item->text.size()) +
                                     " bytes: an item's line holds at most " +
                                     std::to_string(kMaxItemTextBytes)};
            }
            path.push_back(item);
            hasChildren.push_back(false);
        }
    } catch (const ParseError& error) {
        result.message = error.message;
    } catch (const std::length_error&) {
        // Growing strings, vectors or the store can throw these as well as the parser's own
        // errors.
        result.message = "more items than the library holds at once";
    } catch (const std::bad_alloc&) {
        result.message = "not enough memory for the outline";
    }
    if (!result.message.empty()) {
        // Given back before anything else needs memory.
        path.clear();
        // shrink_to_fit lets the vector give back its memory too, not only its contents.
        path.shrink_to_fit();
        store.Close(handle);
        store.current = previousCurrent;
        // lineNumber is 0 when the text was refused before its first line was read, as by the item
        // count.
        result.line = lineNumber;
        return result;
    }
    // The text form is stored only on success.
    outline->form = form;
    result.outline = handle;
    return result;
}

LoadResult LoadOutlineFileText(OutlineStore& store, const std::string& text,
                               const std::string& name) {
    // Here an empty text or one holding only the mark is refused, while LoadOutline alone makes an
    // empty outline from them.
    if (text.empty() || text == kByteOrderMark) {
        LoadResult empty;
        empty.message = "the file is empty";
        return empty;
    }
    return LoadOutline(store, text, name);
}

std::string SaveOutline(const Outline& outline) {
    const char* lineEnd = outline.form.crlf ? "\r\n" : "\n";
    std::string out = outline.form.byteOrderMark ? kByteOrderMark : "";
    WalkOutline(outline, [&](const Item& item, int depth) { SaveItem(item, depth, lineEnd, out); });
    // The last line end is dropped only when the file had none and the output holds more than one
    // line end: "app x\n" becomes "app x".
    if (!outline.form.finalLineEnd && out.size() > std::strlen(lineEnd))
        out.resize(out.size() - std::strlen(lineEnd));
    return out;
}

std::string SaveSubtree(const Item& item) {
    std::string out;
    int depth = 0;
    // A walk in preorder without recursion, with depth counted from the given item. It goes down
    // first, then to a next sibling, then climbs back.
    for (const Item* node = &item; node != nullptr;) {
        SaveItem(*node, depth, "\n", out);
        if (node->firstChild != nullptr) {
            node = node->firstChild;
            ++depth;
            continue;
        }
        // The climb stops at the first ancestor with a next sibling, or at the item itself. The
        // item's own siblings are never written.
        while (node != &item && node->next == nullptr) {
            node = node->parent;
            --depth;
        }
        node = node == &item ? nullptr : node->next;
    }
    return out;
}

} // namespace mervik
