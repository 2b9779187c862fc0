/*
 * Runs the three reading stages in turn: tokens, then entries, then the item list. It turns any
 * Refusal or allocation failure into an error text, so callers only ever receive a Reading.
 */
#include "Copybook.h"

#include <new>

#include "Entries.h"
#include "ItemList.h"
#include "Refusal.h"
#include "SourceTokens.h"

namespace copybook {

Reading ReadCopybook(const std::string& text, const std::string& file,
                     const std::vector<std::string>& inputs) {
    Reading reading;
    try {
        ListItems(ReadEntries(ReadTokens(text)), inputs, reading);
        reading.ok = true;
        return reading;
    } catch (const Refusal& refusal) {
        reading.error = file + (refusal.line > 0 ? ":" + std::to_string(refusal.line) : "") +
                        ": " + refusal.what();
    } catch (const std::bad_alloc&) {
        reading.error = file + ": too large to read";
    }
    // ListItems may have filled items before refusing; clearing them leaves a failed Reading with
    // only its error.
    reading.items.clear();
    reading.skipped.clear();
    reading.dsitems.clear();
    return reading;
}

} // namespace copybook
