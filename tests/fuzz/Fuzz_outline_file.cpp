// The outline text loader: any bytes either load or are refused whole.  What
// loads saves to a text that loads again into the same text, and closing it
// leaves no item behind.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Library.h"
#include "OutlineFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mervik::Library& lib = mervik::TheLibrary();
    std::size_t itemsBefore = lib.outlines.LiveItems();
    std::string text(reinterpret_cast<const char*>(data), size);
    mervik::LoadResult loaded = mervik::LoadOutline(lib.outlines, text, "fuzz");
    if (loaded.outline == 0) {
        if (lib.outlines.LiveItems() != itemsBefore)
            std::abort(); // a refused text left items behind
        return 0;
    }
    if (!lib.CheckLinks(loaded.outline) || !lib.CheckKinds(loaded.outline))
        std::abort();
    std::string saved = mervik::SaveOutline(*lib.outlines.FindOutline(loaded.outline));
    mervik::LoadResult again = mervik::LoadOutline(lib.outlines, saved, "fuzz again");
    if (again.outline == 0 || mervik::SaveOutline(*lib.outlines.FindOutline(again.outline)) != saved)
        std::abort(); // what the library writes it must read back to the same text
    lib.CloseOutline(again.outline);
    lib.CloseOutline(loaded.outline);
    if (lib.outlines.LiveItems() != itemsBefore)
        std::abort();
    return 0;
}
