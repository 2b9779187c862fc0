// The statement parser: any line is parsed or refused without a crash, and the
// canonical text of a parsed line, written back under its keyword, parses to
// the same kind and the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "KindTable.h"
#include "StatementParser.h"

namespace {
const char* Keyword(int statementKind) {
    switch (statementKind) {
    case kind::Comment: return "!";
    case kind::Set: return "Set";
    case kind::Call: return "Call";
    case kind::If: return "If";
    case kind::Else: return "Else";
    case kind::ElseIf: return "Else If";
    case kind::While: return "While";
    case kind::Loop: return "Loop";
    case kind::Return: return "Return";
    case kind::Break: return "Break";
    default: return nullptr;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    mervik::ParsedStatement parsed;
    if (!mervik::ParseStatement(line, parsed))
        return 0;
    const char* keyword = Keyword(parsed.kind);
    if (keyword == nullptr)
        std::abort(); // a kind the parser has no business giving
    std::string written = std::string(keyword) + (parsed.text.empty() ? "" : " " + parsed.text);
    mervik::ParsedStatement again;
    if (!mervik::ParseStatement(written, again) || again.kind != parsed.kind ||
        again.text != parsed.text)
        std::abort();
    return 0;
}
