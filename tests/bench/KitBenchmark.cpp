// Benchmarks of the kit's searches and of DSEnumItems, run under Wine by
// `tools/run bench-windows`.  Not a test: it measures and prints, and the
// figures go to the README's performance section.
//
// The kit's walk makes one host call per step, so FindItem and ReplaceText
// should cost a small constant factor over the library's own walk of the same
// outline, growing linearly with the number of items.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "HostOutline.h"
#include "KItem.h"
#include "KWiringObject.h"
#include "KorvalExports.h"
#include "MervikApi.h"
#include "TestPaths.h"

namespace {

// An application of forms, each holding data fields: `items` items in all.
HITEM BuildOutline(HOUTLINE outline, int items) {
    HITEM application = MervikAddItem(outline, HostGetRootItem(outline), kind::Application, "App");
    int made = 1;
    for (int form = 0; made < items; ++form) {
        HITEM window = MervikAddItem(outline, application, kind::FormWindow, ("frm" + std::to_string(form)).c_str());
        HITEM contents = MervikAddItem(outline, window, kind::Contents, "");
        made += 2;
        for (int field = 0; field < 97 && made < items; ++field, ++made)
            MervikAddItem(outline, contents, kind::DataField, ("df" + std::to_string(made)).c_str());
    }
    return application;
}

// The library's own pre-order walk, getting each item's text as a name
// filter does; with `read`, also reading its characters (HostLockString), as
// any search of the texts must.
int LibraryWalk(HOUTLINE outline, HITEM start, bool read) {
    int visited = 0;
    size_t bytes = 0;
    HITEM item = start;
    while (item != 0) {
        HOSTSTR text = 0;
        HostGetItemText(outline, item, 1, &text);
        if (read) {
            DWORD length = 0;
            const char* characters = HostLockString(text, &length);
            bytes += characters != nullptr ? std::strlen(characters) : 0;
        }
        ++visited;
        HITEM next = HostGetFirstChild(outline, item);
        while (next == 0 && item != start) {
            next = HostGetNextSibling(outline, item);
            if (next == 0)
                item = HostGetParent(outline, item);
        }
        item = next;
    }
    return bytes > 0 || !read ? visited : -visited;
}

// Times several bodies in rounds, one run of each per round, so that a load
// that comes and goes on the machine weighs on them alike; the median of each.
template <size_t N> std::vector<double> Medians(int rounds, std::function<void()> (&bodies)[N]) {
    std::vector<std::vector<double>> times(N);
    for (int round = 0; round < rounds; ++round)
        for (size_t body = 0; body < N; ++body) {
            double t0 = Now();
            bodies[body]();
            times[body].push_back(Now() - t0);
        }
    std::vector<double> medians;
    for (auto& each : times) {
        std::sort(each.begin(), each.end());
        medians.push_back(each[each.size() / 2]);
    }
    return medians;
}

void BenchSearches(int items) {
    HOUTLINE outline = MervikOpenOutline("bench");
    HITEM application = BuildOutline(outline, items);
    const int rounds = 15;
    int visited = 0, read = 0, replaced = 0;
    BOOL found = FALSE;
    CKItem start(outline, application), out;
    std::function<void()> bodies[] = {
        [&] { visited = LibraryWalk(outline, application, false); },
        [&] { read = LibraryWalk(outline, application, true); },
        [&] { found = start.FindItem("no such text", out, TRUE, TRUE, FALSE); },
        [&] { replaced = start.ReplaceText("no such text", "x", FALSE, TRUE); },
    };
    std::vector<double> t = Medians(rounds, bodies);
    double walk = t[0], reading = t[1], find = t[2], replace = t[3];
    std::printf("%9d items (%d visited, %d read, found %d, replaced %d, median of %d): library walk "
                "%7.1f ms, reading the texts %7.1f ms | FindItem %7.1f ms (%.1fx, %.1fx) | "
                "ReplaceText %7.1f ms (%.1fx, %.1fx) | %.0f ns per item\n",
                items, visited, read, found, replaced, rounds, walk * 1e3, reading * 1e3,
                find * 1e3, find / walk, find / reading, replace * 1e3, replace / walk,
                replace / reading, find * 1e9 / items);
    HostCloseOutline(outline);
}

void BenchEnumItems(HMODULE module, int items) {
    auto enumItems = reinterpret_cast<PFN_DSEnumItems>(
        reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ORD_DSEnumItems))));
    HOUTLINE outline = MervikOpenOutline("bench");
    HITEM application = MervikAddItem(outline, HostGetRootItem(outline), kind::Application, "App");
    HITEM form = MervikAddItem(outline, application, kind::FormWindow, "frmMain");
    HITEM contents = MervikAddItem(outline, form, kind::Contents, "");
    HITEM component = MervikAddItem(outline, contents, kind::CustomControl, "cics1");
    // A named property holds at most 64 KiB: as many items as fit are spelled
    // out, the rest of the count reads as items with empty names.
    std::string dsitems = std::to_string(items);
    for (int i = 0; i < items; ++i) {
        std::string item = " I" + std::to_string(i) + " IN STR 8";
        if (dsitems.size() + item.size() >= 0xFFFF)
            break;
        dsitems += item;
    }
    CKWiringObject wiring(outline, component);
    wiring.SetNamedProperty("DATASOURCE", "YES");
    wiring.SetNamedProperty("DSITEMS", dsitems.c_str());
    MervikOpenDesignWindows(outline, form);
    HWND window = HostGetItemWindow(outline, component);
    HOSTSTRARRAY array = HostCreateStringArray(5);
    double t0 = Now();
    int count = enumItems(window, array);
    double t1 = Now();
    std::printf("DSEnumItems %7d items: %d enumerated in %8.2f ms, %.0f ns per item\n", items,
                count, (t1 - t0) * 1e3, (t1 - t0) * 1e9 / (count > 0 ? count : 1));
    HostDestroyStringArray(array);
    HostCloseOutline(outline);
}

} // namespace

int main() {
    for (int items : {10000, 100000, 1000000})
        BenchSearches(items);
    HMODULE module = LoadLibraryA(KorvalPath().c_str());
    if (module == nullptr) {
        std::printf("cannot load KORVAL11.DLL\n");
        return 1;
    }
    for (int items : {1000, 10000, 100000})
        BenchEnumItems(module, items);
    FreeLibrary(module);
    return 0;
}
