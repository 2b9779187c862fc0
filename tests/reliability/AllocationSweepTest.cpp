// Allocation failure inside every entry: for each entry, the framework's
// allocation is made to fail at the first, the second, ... allocation the
// entry makes, until the entry runs through without meeting the failure.  At
// every step the entry answers its ordinary failure result, nothing thrown
// leaves it, and it leaks nothing: the module's live blocks and MERVIK11's
// caller-owned strings are where they were.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "AfxAllocation.h"
#include "HostOutline.h"
#include "KorvalExports.h"
#include "MervikApi.h"
#include "ModuleGlobals.h"
#include "ReliabilityFixture.h"

namespace {

class AllocationSweep : public ReliabilityFixture {
protected:
    void SetUp() override {
        ReliabilityFixture::SetUp();
        OpenOutline();
    }
};

struct Entry {
    const char* name;
    std::function<long()> call;
    long failure;  // what the entry answers when an allocation fails inside it
    long atLeast = 0; // allocations it makes: the sweep must have something to sweep
};

TEST_F(AllocationSweep, EveryEntryAnswersItsFailureResultAndLeaksNothing) {
    char buffer[64];
    COLORREF colour = 0;
    DWORD value = 0;
    MSG msg = {};
    // Formatting gives these windows their generated names: they are held by handle.
    const HITEM commander = Item("pbCommit");
    const HITEM visualizer = Item("dfName");
    const Entry entries[] = {
        {"CicsDSWndProc", [&] { return long(CicsDSWndProc(Window("cicsTran"), WM_PAINT, 0, 0)); }, 0},
        {"FilterDllMsg", [&] { return long(FilterDllMsg(&msg)); }, FALSE},
        {"ProcessDllIdle", [&] { ProcessDllIdle(); return 0L; }, 0},
        {"NWinClassPaletteCreate", [&] { return long(NWinClassPaletteCreate(0, 0)); }, 0},
        {"NWinClassPaletteNotify", [&] { return long(NWinClassPaletteNotify(0, 0, 0, 0)); }, 0},
        {"NWinPropHelp", [&] { return long(NWinPropHelp(0, 0, 0, 0)); }, 0},
        {"NWinPropEditorItem",
         [&] { return long(NWinPropEditorItem(nullptr, m_outline, Item("cicsProgram"))); }, 1},
        {"NWinPropGetCommandItem", [&] { return long(NWinPropGetCommandItem(0, 0, buffer, 0)); }, 0},
        {"NWinPropNotifyItem",
         [&] { return long(NWinPropNotifyItem(m_outline, Item("cicsTran"), 0, 1, 0, 0)); }, 1},
        {"NWinClassPaletteQueryBitmapItem",
         [&] { return long(NWinClassPaletteQueryBitmapItem(0, &colour, &value) != nullptr); }, 0},
        {"DSEnumItems", [&] { return long(DSEnumItems(Window("cicsProgram"), m_array)); }, 0, 10},
        {"DSEnumCommands", [&] { return long(DSEnumCommands(Window("cicsTran"), m_listBox)); }, 0,
         3},
        {"DSFormatCommander",
         [&] { return long(DSFormatCommander(m_outline, commander)); }, 0},
        {"DSFormatVisualizer",
         [&] { return long(DSFormatVisualizer(m_outline, visualizer, 0, 0)); }, 0},
    };
    DialogCanceller canceller; // an entry that opens a dialog gets it cancelled
    for (const Entry& entry : entries) {
        long success = entry.call(); // once unarmed: what it answers, and lazy state made
        DataItemTable.RemoveAllItems();
        long allocations = 0;
        for (long n = 0;; ++n) {
            long blocks = AfxLiveAllocations();
            DWORD strings = MervikLiveStringCount();
            AfxFailAllocationAfter(n);
            long result = entry.call();
            bool failed = !AfxAllocationFailureArmed();
            AfxFailAllocationAfter(-1);
            DataItemTable.RemoveAllItems(); // records kept before the failure are the table's
            EXPECT_EQ(blocks, AfxLiveAllocations()) << entry.name << ", failing allocation " << n;
            EXPECT_EQ(strings, MervikLiveStringCount()) << entry.name << ", failing allocation " << n;
            if (!failed) {
                EXPECT_EQ(success, result) << entry.name << " with every allocation granted";
                allocations = n;
                break;
            }
            EXPECT_EQ(entry.failure, result) << entry.name << ", failing allocation " << n;
            ASSERT_LT(n, 100000) << entry.name << " never runs through";
        }
        EXPECT_GE(allocations, entry.atLeast) << entry.name;
        RecordProperty(entry.name, int(allocations));
    }
}

} // namespace
