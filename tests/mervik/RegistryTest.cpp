// The handle table: slots are reused, so the table stays as large as the most
// objects alive at once, and no handle is ever valid twice.
#include <gtest/gtest.h>

#include <set>

#include "Registry.h"

namespace {

using mervik::Registry;

// Remove hands back the object only the first time; after that the handle is dead for Find and
// Remove alike, and NextHandle tells in advance which handle the next Add returns.
TEST(Registry, FreedSlotsAreReusedUnderNewHandlesAndOldOnesStayRefused) {
    Registry<int> table;
    uint32_t first = table.Add(std::make_unique<int>(1));
    uint32_t second = table.Add(std::make_unique<int>(2));
    EXPECT_NE(0u, first);
    EXPECT_EQ(2, *table.Find(second));

    std::set<uint32_t> issued{first, second};
    uint32_t current = first;
    for (int cycle = 0; cycle < 100; ++cycle) {
        ASSERT_NE(nullptr, table.Remove(current));
        EXPECT_EQ(nullptr, table.Find(current));
        EXPECT_EQ(nullptr, table.Remove(current)) << "a handle is removed once";
        uint32_t expected = table.NextHandle();
        current = table.Add(std::make_unique<int>(cycle));
        EXPECT_EQ(expected, current);
        // Reusing the freed slot must still give a handle never issued before, across all 100
        // reuses.
        EXPECT_TRUE(issued.insert(current).second) << "handle " << current << " issued twice";
    }
    // Only two objects are alive at once, so the 100 cycles never grow the table past its first
    // page.
    EXPECT_EQ(Registry<int>::kPageSlots, table.SlotCount()) << "one page of slots";
    EXPECT_EQ(2u, table.LiveCount());
    for (uint32_t old : issued) {
        if (old != current && old != second) {
            EXPECT_EQ(nullptr, table.Find(old));
        }
    }
}

// Each cycle adds and removes one object, so each add takes the lowest usable slot until kReuses
// uses retire it.
TEST(Registry, AnySlotIsRetiredWhenItsReuseCountIsSpent) {
    Registry<int> table;
    std::set<uint32_t> issued;
    for (uint32_t cycle = 0; cycle < Registry<int>::kReuses + 5; ++cycle) {
        uint32_t handle = table.Add(std::make_unique<int>(0));
        ASSERT_TRUE(issued.insert(handle).second) << "cycle " << cycle;
        table.Remove(handle);
    }
    // The first slot is spent; the second, freed five times, comes next.
    EXPECT_EQ((5u << Registry<int>::kIndexBits) | 2u, table.NextHandle());
    // Worked: kReuses cycles spend slot 1 and the last five use slot 2, freed five times, so its
    // next handle carries 5 above kIndexBits and index 2 below; no earlier handle may come back.
    for (uint32_t old : issued)
        EXPECT_EQ(nullptr, table.Find(old));
}

// Churn through a whole page's uses: the page is given back, the memory stays flat.
TEST(Registry, APageOfSpentSlotsIsGivenBack) {
    Registry<int> table;
    uint32_t first = table.Add(std::make_unique<int>(0));
    table.Remove(first);
    // first plus these cycles make kPageSlots * kReuses + 1 adds, one more than the first page's
    // slots can issue, so the last add already lands on a new page.
    const uint32_t cycles = Registry<int>::kPageSlots * Registry<int>::kReuses;
    uint32_t last = 0;
    for (uint32_t cycle = 1; cycle <= cycles; ++cycle) {
        last = table.Add(std::make_unique<int>(0));
        table.Remove(last);
    }
    EXPECT_EQ(Registry<int>::kPageSlots, table.SlotCount()) << "the first page given back";
    EXPECT_EQ(nullptr, table.Find(first));
    EXPECT_EQ(nullptr, table.Find(last));
    uint32_t fresh = table.Add(std::make_unique<int>(5));
    // The new page numbers its slots on from the old one, so its first index is kPageSlots + 1 and
    // no index of the given-back page is issued again.
    EXPECT_EQ(Registry<int>::kPageSlots + 1, fresh & Registry<int>::kIndexMask);
    EXPECT_EQ(5, *table.Find(fresh));
}

TEST(Registry, HandlesThatNoSlotIssuedAreRefused) {
    Registry<int> table;
    uint32_t handle = table.Add(std::make_unique<int>(7));
    // Zero, an index never filled, the issued handle with high bits it lacks, the largest index
    // and all bits set: none is a handle this table issued.
    const uint32_t bad[] = {0, handle + 1, handle | 0xFFC00000u, Registry<int>::kIndexMask,
                            0xFFFFFFFFu};
    for (uint32_t h : bad) {
        EXPECT_EQ(nullptr, table.Find(h)) << h;
        EXPECT_EQ(nullptr, table.Remove(h)) << h;
    }
    EXPECT_EQ(7, *table.Find(handle));
}

} // namespace
