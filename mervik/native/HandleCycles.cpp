// Long sessions in bounded memory: creates and frees host strings, and inserts
// and deletes outline items, many millions of times, and prints the process's
// resident memory and the handle tables' slot counts as it goes.  Both stay
// flat: a freed slot is reused under a new handle.
//
//   handle_cycles [string cycles] [item cycles]   (defaults 10^8 and 10^6)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "KindTable.h"
#include "Library.h"

namespace {

using namespace mervik;

// Resident set size in KiB, from the kernel's account of this process.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

template <class Cycle, class Slots>
void Run(const char* what, long long cycles, Cycle cycle, Slots slots) {
    std::printf("%-20s %14s %12s %12s %10s\n", what, "cycles", "RSS KiB", "table slots", "seconds");
    auto start = std::chrono::steady_clock::now();
    const long long step = cycles >= 10 ? cycles / 10 : 1;
    for (long long done = 0; done < cycles;) {
        for (long long i = 0; i < step && done < cycles; ++i, ++done)
            cycle();
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-20s %14lld %12ld %12zu %10.1f\n", "", done, ResidentKiB(), slots(), seconds);
    }
}

} // namespace

int main(int argc, char** argv) {
    long long stringCycles = argc > 1 ? std::atoll(argv[1]) : 100000000LL;
    long long itemCycles = argc > 2 ? std::atoll(argv[2]) : 1000000LL;
    Library& lib = TheLibrary();

    Run(
        "string create/free", stringCycles,
        [&] {
            uint32_t h = lib.strings.Create(16);
            if (h == 0 || !lib.strings.Free(h))
                std::abort();
        },
        [&] { return lib.strings.StringSlots(); });

    uint32_t o = lib.outlines.Open("cycles");
    uint32_t root = lib.RootItem(o);
    uint32_t application = lib.InsertItem(o, root, 0, kind::Application);
    Run(
        "item insert/delete", itemCycles,
        [&] {
            uint32_t form = lib.InsertItem(o, application, 0, kind::FormWindow);
            uint32_t contents = lib.InsertItem(o, form, 0, kind::Contents);
            if (contents == 0 || lib.InsertItem(o, contents, 0, kind::DataField) == 0 ||
                !lib.DeleteItem(o, form))
                std::abort();
        },
        [&] { return lib.outlines.ItemSlots(); });
    std::printf("live strings %zu; item table %zu live items\n", lib.strings.LiveCallerStrings(),
                lib.outlines.LiveItems());
    return 0;
}
