// The storm: every entry of the module and every operation of MERVIK11, called
// in a seeded random sequence with null, random, stale (deleted items, freed
// strings, destroyed arrays, closed outlines, destroyed windows), foreign
// (another outline's items) and absurd (huge counts, negative sizes, texts past
// every limit) arguments, mixed with valid calls that keep the outlines alive.
//
//   storm [calls] [seed]        (defaults 10000 and 1)
//
// It passes when it returns: no crash, no hang (a dialog that an entry opens
// is cancelled by a timer), MERVIK11's caller-owned strings back at their count
// before the storm once everything the storm was handed is released, and the
// module's data-item table accounting for every record that exists.
//
// The module's entries are linked in (the module's objects, as in the DLL), so
// that its data-item table can be read; MERVIK11 is the real DLL, bound by
// ordinal through the import library.
#include <windows.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "HostOutline.h"
#include "KindTable.h"
#include "KorvalExports.h"
#include "MervikApi.h"
#include "ModuleGlobals.h"
#include "ReliabilityOutline.h"

using cics::DataItemInfo;

namespace {

// Keeps a seeded generator, pools of every handle-like value and window met so far, and the
// outlines it loaded. CallHost and CallModule draw their arguments from these pools, and Reload
// adds fresh valid targets while what was held before goes stale.
class Storm {
public:
    // The seed fixes every draw, so a run repeats exactly when it is given the same seed and call
    // count. The constructor's Reload loads the first outline, so Handle and Window have targets
    // from the first call.
    explicit Storm(unsigned seed) : m_random(seed) {
        // Text hands this out one time in ten.
        m_big.assign(70000, 'x'); // longer than any named property may be
        // HostSetNamedProperty reads from this block with a length drawn as a WORD.
        m_block.assign(0x10000 + 16, 'b');
        Reload();
    }

    // Makes the calls, then releases what the storm holds; it returns true in every case, and main
    // judges the outcome from the counts.
    bool Run(long calls);

private:
    // --- the pools the arguments are drawn from ----------------------------
    void Remember(DWORD value) {
        // Zero is not kept, since Handle yields 0 in a case of its own. m_seen admits each value
        // once, so a handle returned by many calls is drawn no more often than any other.
        if (value != 0 && m_seen.insert(value).second)
            m_values.push_back(value);
    }
    void RememberWindow(HWND w) {
        // Windows are not deduplicated; null is skipped because Window already yields null in a
        // case of its own.
        if (w != nullptr)
            m_windows.push_back(w);
    }
    // Uniform draw from 0 to n - 1; an n of 0 gives 0, since n - 1 would wrap to UINT_MAX. Callers
    // that index a vector check that it is not empty first.
    unsigned Pick(unsigned n) { return n == 0 ? 0 : std::uniform_int_distribution<unsigned>(0, n - 1)(m_random); }
    // For example, Chance(25) is true for the draws 0 to 24 out of 0 to 99.
    bool Chance(unsigned percent) { return Pick(100) < percent; }

    // Each of the first four cases comes one time in eight: 0, all bits set, a raw random value,
    // or the newest outline. The other half of the draws come from the pool, or 1 while the pool
    // is still empty.
    DWORD Handle() {
        switch (Pick(8)) {
        case 0: return 0;
        case 1: return 0xFFFFFFFFu;
        case 2: return DWORD(m_random());
        case 3: return m_outline;
        default: return m_values.empty() ? 1 : m_values[Pick(unsigned(m_values.size()))];
        }
    }
    int Number() {
        static const int kNumbers[] = {0,        1,       -1,         2,           5,
                                       4,        6,       22,         29,          114,
                                       173,      174,     188,        229,         232,
                                       235,      287,     600,        700,         65535,
                                       65536,    1 << 20, (1 << 20) + 1, INT_MAX, INT_MIN};
        // 80% of the draws come from the table, which includes boundaries such as INT_MIN,
        // INT_MAX, 65535 and 65536; the rest are a raw 32-bit draw cast to int, so a negative
        // value is possible.
        return Chance(80) ? kNumbers[Pick(sizeof kNumbers / sizeof kNumbers[0])] : int(m_random());
    }
    const char* Text() {
        static const char* const kTexts[] = {
            "",          "x",           "dfName",     "cicsTran",     "Set x = 1",
            "Call f(1)", "! comment",   "If (",       "two\nlines",   "\xff\xfe\x81\x40",
            "DSITEMS",   "SOURCE",      "ZCicsDataSource", "Number",  "1.25\"",
            "0x2",       "nan",         "cicsProgram"};
        // Null comes one time in ten, the oversize text one in ten, and a table entry eight in
        // ten.
        switch (Pick(10)) {
        case 0: return nullptr;
        case 1: return m_big.c_str();
        default: return kTexts[Pick(sizeof kTexts / sizeof kTexts[0])];
        }
    }
    HWND Window() {
        // Null, a random pointer-sized value and the list box each come one time in six; the
        // remaining half is a remembered window, possibly already destroyed.
        switch (Pick(6)) {
        case 0: return nullptr;
        case 1: return reinterpret_cast<HWND>(static_cast<ULONG_PTR>(m_random()));
        case 2: return m_listBox;
        default:
            return m_windows.empty() ? nullptr : m_windows[Pick(unsigned(m_windows.size()))];
        }
    }
    // An out argument: null, or a slot holding 0 or a handle the storm knows.
    DWORD* Slot(DWORD& slot) {
        if (Chance(10))
            return nullptr;
        // A non-null slot starts at 0 seven times in ten and otherwise holds a drawn handle.
        // CallHost remembers whatever the slot holds after the call.
        slot = Chance(70) ? 0 : Handle();
        return &slot;
    }
    HOSTNUMBER Number16() {
        HOSTNUMBER n;
        // Half the time the value is one the host builds from a Number or from 1.5. The other half
        // it is random bytes in every byte, which need not be a value the host would produce.
        if (Chance(50)) {
            HostNumberFromDouble(Chance(50) ? double(Number()) : 1.5, &n);
        } else {
            for (BYTE& b : n.bytes)
                b = BYTE(m_random());
        }
        return n;
    }

    // --- keeping a world to call into --------------------------------------
    void Reload() {
        // What the storm holds goes stale: strings freed, arrays destroyed, and
        // the oldest outline closed (its items and windows with it).
        for (DWORD v : m_values) {
            // Every remembered value goes to both calls, whatever it is. The values stay in
            // m_values, so later draws hand them out stale.
            HostDestroyStringArray(v);
            HostFreeString(v);
        }
        // At most three outlines stay open. Loading a fourth first closes the oldest; its handle,
        // items and windows stay in the pools.
        if (m_outlines.size() >= 3) {
            HostCloseOutline(m_outlines.front());
            m_outlines.erase(m_outlines.begin());
        }
        int line = 0;
        char message[128];
        DWORD o = MervikLoadOutlineText(kReliabilityOutline, &line, message, sizeof message);
        // A load failure ends the process with exit code 2, apart from the 1 that main returns for
        // a failed storm.
        if (o == 0) {
            std::fprintf(stderr, "storm: the storm outline does not load (line %d: %s)\n", line,
                         message);
            std::exit(2);
        }
        m_outlines.push_back(o);
        m_outline = o;
        // The new outline and its five named items join the pool, so Handle can draw valid targets
        // alongside stale ones.
        Remember(o);
        for (const char* name : {"frmStorm", "cicsProgram", "cicsTran", "pbCommit", "dfName"})
            Remember(MervikFindItemByName(o, name));
        HWND top = MervikOpenDesignWindows(o, MervikFindItemByName(o, "frmStorm"));
        RememberWindow(top);
        for (const char* name : {"cicsProgram", "cicsTran", "pbCommit", "dfName"})
            RememberWindow(HostGetItemWindow(o, MervikFindItemByName(o, name)));
        // The list box is made on the first Reload only and is kept across reloads until Run
        // destroys it.
        if (m_listBox == nullptr)
            m_listBox = CreateWindowA("LISTBOX", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                      nullptr, nullptr);
        // A fresh string array on each reload, so a live one is always among the destroyed ones.
        Remember(HostCreateStringArray(5));
    }

    // --- the calls ----------------------------------------------------------
    void CallHost();
    void CallModule();

    std::mt19937 m_random;
    std::string m_big, m_block;
    // Also holds strings and arrays the storm was handed, which Reload and Run release.
    std::vector<DWORD> m_values; // every handle-like value the storm has met
    // Mirror of m_values that is used only to keep duplicates out.
    std::set<DWORD> m_seen;
    std::vector<HWND> m_windows;
    // Outlines in load order, oldest first; the storm's own HostCloseOutline calls may close one
    // that is still listed.
    std::vector<DWORD> m_outlines;
    HWND m_listBox = nullptr;
    // The newest outline, which Handle's case 3 returns.
    DWORD m_outline = 0;
};

// Builds the whole table of calls each time and runs one entry chosen uniformly. The locals it
// captures by reference serve as out and in-out buffers for the chosen call.
void Storm::CallHost() {
    DWORD slot = 0;
    int kindOut = 0;
    double x = 0;
    char text[64];
    // Drawn once per call, so it consumes random draws even when the chosen entry does not use it.
    HOSTNUMBER n = Number16();
    // Each entry draws its own arguments only when it runs.
    const std::vector<std::function<void()>> calls = {
        [&] { Remember(HostGetRootItem(Handle())); },
        [&] { Remember(HostGetParent(Handle(), Handle())); },
        [&] { Remember(HostGetFirstChild(Handle(), Handle())); },
        [&] { Remember(HostGetLastChild(Handle(), Handle())); },
        [&] { Remember(HostGetNextSibling(Handle(), Handle())); },
        [&] { Remember(HostGetPreviousSibling(Handle(), Handle())); },
        [&] { Remember(HostFindSubItem(Handle(), Handle(), Number(), Number())); },
        [&] { Remember(HostFindNamedChild(Handle(), Handle(), Number(), Text())); },
        [&] { HostGetChildKind(Number(), Text()); },
        [&] { HostGetItemKind(Handle(), Handle()); },
        [&] { HostGetKindName(Number(), Slot(slot)); },
        [&] { HostGetItemText(Handle(), Handle(), Number(), Slot(slot)); },
        [&] { HostSetItemText(Handle(), Handle(), Text(), Number()); },
        [&] { HostGetItemProperty(Handle(), Handle(), Number(), Number(), Slot(slot)); },
        [&] { HostSetItemProperty(Handle(), Handle(), Number(), Text(), Number()); },
        [&] { HostNotifyItemChanged(Handle(), Handle(), Number()); },
        [&] { HostGetNamedProperty(Handle(), Handle(), Text(), Slot(slot)); },
        [&] {
            // Any length the WORD can hold lies inside the block.
            HostSetNamedProperty(Handle(), Handle(), Text(), Chance(10) ? nullptr : m_block.data(),
                                 WORD(Chance(50) ? Pick(16) : m_random()));
        },
        [&] { HostRemoveNamedProperty(Handle(), Handle(), Text()); },
        [&] { HostSetItemClass(Handle(), Handle(), Text()); },
        [&] { HostIsItemProtected(Handle(), Handle()); },
        [&] { HostMarkItemModified(Handle(), Handle(), DWORD(Number()), 0, 0); },
        [&] { HostSetDefaultName(Handle(), Handle()); },
        [&] { Remember(HostPrepareItemText(Text())); },
        [&] { Remember(HostParseStatement(Text(), Handle(), Handle(), Chance(10) ? nullptr : &kindOut)); },
        [&] { HostUpdateClassDefinition(Handle(), Handle()); },
        [&] { HostRefreshLibrary(Handle(), Handle()); },
        [&] { Remember(HostInsertItem(Handle(), Handle(), Handle(), Number())); },
        [&] { HostDeleteItem(Handle(), Handle()); },
        [&] { Remember(HostCopyItem(Handle(), Handle(), Handle(), Handle(), Handle(), 1, 1)); },
        [&] { HostCheckOutlineA(Handle()); },
        [&] { HostCheckOutlineB(Handle()); },
        [&] { HostSetOutlineMode(Handle(), Number()); },
        [&] { HostIsEditOpen(Handle()); },
        [&] { HostOpenEdit(); },
        [&] { Remember(HostEditMark(Handle())); },
        [&] { HostCloseEdit(Handle()); },
        [&] { HostEndEdit(Number()); },
        [&] {
            // This entry closes an outline only 5% of the times it is picked, so the outlines
            // mostly stay usable.
            if (Chance(5))
                HostCloseOutline(Handle()); // now and then a whole outline goes stale
        },
        [&] { Remember(HostGetCurrentOutline()); },
        [&] { RememberWindow(HostGetItemWindow(Handle(), Handle())); },
        [&] { Remember(HostGetWindowItem(Window())); },
        [&] { Remember(HostGetWindowOutline(Window())); },
        [&] { RememberWindow(HostRebuildItemWindow(Handle(), Handle())); },
        [&] { HostGetWindowValue(Window()); },
        [&] { HostUnitsToPixels(Window(), n, Number()); },
        [&] { HostPixelsToUnits(Chance(10) ? nullptr : &n, Window(), Number(), Number()); },
        [&] {
            // Includes magnitudes past any finite range, as well as NaN and the infinities;
            // Pick(7) covers exactly these seven values.
            static const double kValues[] = {0, 1.5, -2, 1e300, -1e300, NAN, INFINITY};
            HostNumberFromDouble(kValues[Pick(7)], Chance(10) ? nullptr : &n);
        },
        [&] { HostNumberToDouble(Chance(10) ? nullptr : &n, Chance(10) ? nullptr : &x); },
        [&] { HostSetStringSize(Slot(slot), Chance(80) ? Pick(64) : DWORD(m_random())); },
        [&] {
            DWORD length = 0;
            HostLockString(Handle(), Chance(10) ? nullptr : &length);
        },
        [&] { HostFreeString(Handle()); },
        [&] { Remember(HostConvertText(Handle())); },
        [&] { Remember(HostGetStringById(Number())); },
        [&] { Remember(HostCreateStringArray(Number())); },
        [&] { HostResizeStringArray(Handle(), Number(), Number()); },
        [&] { HostSetArrayString(Handle(), Handle(), Number()); },
        [&] { HostGetArrayString(Handle(), Slot(slot), Number()); },
        [&] { HostDestroyStringArray(Handle()); },
        [&] { HostSetExecuting(Number()); },
        [&] {
            DWORD result = 0;
            HostExecute(Text(), Number(), Chance(10) ? nullptr : &result);
        },
        [&] { MervikPrintOutline(Handle(), Chance(50) ? text : nullptr, Chance(50) ? 0 : int(sizeof text)); },
    };
    calls[Pick(unsigned(calls.size()))]();
    // Anything an out parameter received joins the pool; a zero slot is skipped by Remember.
    Remember(slot);
}

// Same scheme as CallHost, over the module's entries.
void Storm::CallModule() {
    char buffer[64];
    COLORREF colour = 0;
    DWORD value = 0;
    // The message carries a drawn window, message number and wParam, with lParam 0.
    MSG msg = {Window(), UINT(Number()), WPARAM(Number()), LPARAM(0), 0, {0, 0}};
    // CicsDSWndProc is sent only these six message numbers, each time with wParam and lParam 0,
    // unlike the entries that get drawn handles.
    const UINT kSafeMessages[] = {WM_PAINT, WM_NCHITTEST, WM_USER, WM_MOUSEMOVE, WM_TIMER, WM_NULL};
    const std::vector<std::function<void()>> calls = {
        [&] { CicsDSWndProc(Window(), kSafeMessages[Pick(6)], 0, 0); },
        [&] { FilterDllMsg(Chance(20) ? nullptr : &msg); },
        [&] { ProcessDllIdle(); },
        [&] { NWinClassPaletteCreate(Handle(), Handle()); },
        [&] { NWinClassPaletteNotify(Handle(), Handle(), Handle(), Handle()); },
        [&] { NWinPropHelp(Handle(), Handle(), Handle(), Handle()); },
        [&] { NWinPropEditorItem(Window(), Handle(), Handle()); },
        [&] { NWinPropGetCommandItem(Handle(), Handle(), Chance(20) ? nullptr : buffer, Handle()); },
        [&] {
            // Half the time the code is 0 to 5, otherwise any drawn handle.
            DWORD code = Chance(50) ? DWORD(Pick(6)) : Handle();
            NWinPropNotifyItem(Handle(), Handle(), 0, code, Chance(50) ? 4 : Handle(), 0);
        },
        [&] {
            NWinClassPaletteQueryBitmapItem(Handle(), Chance(20) ? nullptr : &colour,
                                            Chance(20) ? nullptr : &value);
        },
        [&] { DSEnumItems(Window(), Handle()); },
        [&] { DSEnumCommands(Window(), Window()); },
        [&] { DSFormatCommander(Handle(), Handle()); },
        [&] { DSFormatVisualizer(Handle(), Handle(), Handle(), Handle()); },
    };
    // Lives for the one call, so a dialog that the entry opens is cancelled from inside the
    // dialog's own message loop; the timer is killed when the call returns.
    DialogCanceller canceller;
    calls[Pick(unsigned(calls.size()))]();
}

bool Storm::Run(long calls) {
    for (long call = 0; call < calls; ++call) {
        // Module entries make up a quarter of the calls, MERVIK11 operations the other three
        // quarters.
        if (Chance(25))
            CallModule();
        else
            CallHost();
        // Runs after calls 1999, 3999 and so on, that is once every 2000 calls.
        if (call % 2000 == 1999)
            Reload(); // fresh valid targets among the stale ones
        MSG msg;
        // Messages posted during a call are dispatched here, so they do not pile up in the
        // thread's queue.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    // Release everything the storm was handed; what is not the caller's is refused.
    for (DWORD v : m_values) {
        HostDestroyStringArray(v);
        HostFreeString(v);
    }
    // Every listed outline is closed, including ones the storm's calls already closed.
    for (DWORD o : m_outlines)
        HostCloseOutline(o);
    DestroyWindow(m_listBox);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // A non-numeric count parses to 0, which gives a run with no calls.
    long calls = argc > 1 ? std::atol(argv[1]) : 10000;
    unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 1u;
    // Counted before the Storm exists, so every string made by the constructor's first Reload must
    // be released by the end.
    DWORD stringsBefore = MervikLiveStringCount();
    DWORD start = GetTickCount();
    Storm storm(seed);
    storm.Run(calls);
    DWORD stringsAfter = MervikLiveStringCount();
    // Records that exist are compared with those the table holds.
    int records = DataItemInfo::Live(), held = DataItemTable.GetCount();
    std::printf("storm: %ld calls, seed %u, %.1f s; caller-owned host strings %lu before, %lu after;"
                " data-item records %d, held by the table %d\n",
                calls, seed, (GetTickCount() - start) / 1000.0, (unsigned long)stringsBefore,
                (unsigned long)stringsAfter, records, held);
    // Exit code 0 for passed and 1 for FAILED; Reload exits with 2 when the outline fails to load.
    bool passed = stringsAfter == stringsBefore && records == held;
    std::printf("storm: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
