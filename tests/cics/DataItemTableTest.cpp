// DSITEMS read into the host's string array and the module's data-item table,
// in process: the table and its records are visible here.
#include <string>
#include <vector>

#include "DataItemTable.h"
#include "ItemEnumeration.h"
#include "KWiringObject.h"
#include "KitFixture.h"
#include "CicsOutline.h"

using cics::CDataItemTable;
using cics::DataItemInfo;
using cics::EnumerateDataItems;

namespace {

// Each test gets the CICS form with its design windows open, so components have windows, plus a
// fresh five-slot string array and an empty table.
class DataItems : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kCicsForm);
        ASSERT_NE(nullptr, MervikOpenDesignWindows(m_outline, Find("frmMain")));
        m_array = HostCreateStringArray(5);
        ASSERT_NE(0u, m_array);
        // The table is emptied here so that GetCount and DataItemInfo::Live reflect only the
        // enumerations of this test.
        m_table.RemoveAllItems();
    }
    void TearDown() override {
        HostDestroyStringArray(m_array);
        KitFixture::TearDown();
        // The table is emptied after the kit fixture is torn down, then Live must read zero: every
        // live record belongs to the table, so clearing it frees them all.
        m_table.RemoveAllItems();
        EXPECT_EQ(0, DataItemInfo::Live()) << "every record is the table's";
    }
    // Sets DATASOURCE and DSITEMS only when given, so null leaves a property as it stands, and
    // returns the component's window, which the enumeration takes as its input.
    HWND Component(const char* name, const char* dataSource, const char* items) {
        CKWiringObject component(m_outline, Find(name));
        if (dataSource)
            component.SetNamedProperty("DATASOURCE", dataSource);
        if (items)
            component.SetNamedProperty("DSITEMS", items);
        EXPECT_NE(nullptr, component.GetWindow());
        return component.GetWindow();
    }
    // Reads the first count strings back from the array; a missing index fails the expectation and
    // is reported with that index.
    std::vector<std::string> Names(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            HOSTSTR h = 0;
            EXPECT_TRUE(HostGetArrayString(m_array, &h, i)) << i;
            names.push_back(std::string(CKString(h))); // the array's string: not freed
        }
        return names;
    }
    void ExpectItem(const char* name, int input, int string, int length) {
        DataItemInfo* info = m_table.FindItem(name);
        ASSERT_NE(nullptr, info) << name;
        EXPECT_EQ(input, info->input) << name;
        EXPECT_EQ(string, info->string) << name;
        EXPECT_EQ(length, info->length) << name;
    }
    HOSTSTRARRAY m_array = 0;
    CDataItemTable m_table; // the module holds one beside its application object
};

TEST_F(DataItems, EachItemGoesToTheArrayAndTheTable) {
    // Leading, trailing and repeated spaces are skipped; the leading 3 is the item count, and each
    // item is a name followed by three tokens.
    HWND cics = Component("cics1", "YES", "  3  CUSTNO IN STR 8   NAME  OUT STR 30 BALANCE OUT NUM 10  ");
    ASSERT_EQ(3, EnumerateDataItems(cics, m_array, m_table));
    EXPECT_EQ((std::vector<std::string>{"CUSTNO", "NAME", "BALANCE"}), Names(3));
    ExpectItem("CUSTNO", 1, 1, 8);
    ExpectItem("NAME", 0, 1, 30);
    // OUT and NUM each read as 0, so BALANCE has input 0 and string 0, while CUSTNO's IN STR gives
    // 1 and 1.
    ExpectItem("BALANCE", 0, 0, 10);
    EXPECT_EQ(3, m_table.GetCount());
    EXPECT_EQ(3, DataItemInfo::Live());
}

TEST_F(DataItems, TokensAreCaseSensitiveAndCountsDecideHowManyItems) {
    // "in" and "Str" do not match IN and STR, so CODE reads as 0 and 0. The count of 1 stops the
    // enumeration before EXTRA.
    HWND cics = Component("cics1", "YES", "1 CODE in Str 4 EXTRA IN STR 9");
    ASSERT_EQ(1, EnumerateDataItems(cics, m_array, m_table));
    ExpectItem("CODE", 0, 0, 4);
    EXPECT_EQ(nullptr, m_table.FindItem("EXTRA")) << "items past the count are ignored";

    // The table is not cleared between calls, so CODE stays. A count of 3 with one item spelled
    // gives ONLY and two empty names. The second empty name replaces the first, leaving three
    // records and three live.
    cics = Component("cics1", "YES", "3 ONLY IN STR 2");
    ASSERT_EQ(3, EnumerateDataItems(cics, m_array, m_table));
    EXPECT_EQ((std::vector<std::string>{"ONLY", "", ""}), Names(3));
    ExpectItem("", 0, 0, 0);
    EXPECT_EQ(3, m_table.GetCount()) << "the missing items share the empty name";
    EXPECT_EQ(3, DataItemInfo::Live()) << "replaced records are freed";
}

// Two components each offer X; the later enumeration replaces the earlier record, so X reads OUT
// NUM 7 and only one record is live.
TEST_F(DataItems, TheLastServiceEnumeratedKeepsASharedName) {
    ASSERT_EQ(1, EnumerateDataItems(Component("cics1", "YES", "1 X IN STR 5"), m_array, m_table));
    ASSERT_EQ(1, EnumerateDataItems(Component("cics2", "YES", "1 X OUT NUM 7"), m_array, m_table));
    ExpectItem("X", 0, 0, 7);
    EXPECT_EQ(1, DataItemInfo::Live());
}

// In every case the call returns 0 and the table stays empty. emptied says whether the array was
// resized to zero items or kept its earlier name.
TEST_F(DataItems, NothingIsStoredWhenThereIsNothingToOffer) {
    const struct {
        const char* dataSource; // null: absent
        const char* transaction;
        const char* items;
        bool emptied; // the array is sized for the 0 items, else it is untouched
    } cases[] = {
        {nullptr, nullptr, "1 A IN STR 1", false},
        {"Yes", nullptr, "1 A IN STR 1", false},
        {"YES", "YES", "1 A IN STR 1", false},
        {"YES", nullptr, "0 A IN STR 1", true},
        {"YES", nullptr, "   ", false},
        {"YES", nullptr, "", false},
        {"YES", nullptr, "-2 A IN STR 1", false},
        {"YES", nullptr, "99999999999 A IN STR 1", false}, // the host refuses to size for it
    };
    // Before each case the array holds one slot with EARLIER, so an untouched array can be told
    // apart from an emptied one.
    for (const auto& c : cases) {
        // The array holds one name of an earlier enumeration.
        ASSERT_TRUE(HostResizeStringArray(m_array, 0, 1));
        ASSERT_TRUE(HostSetArrayString(m_array, CKString("EARLIER").ToHandle(), 0));
        CKWiringObject component(m_outline, Find("cics1"));
        // Both properties are removed first, so each case runs with only the properties it names;
        // "Yes" and TRANSACTION YES show that these refuse.
        component.RemoveNamedProperty("DATASOURCE");
        component.RemoveNamedProperty("TRANSACTION");
        if (c.transaction)
            component.SetNamedProperty("TRANSACTION", c.transaction);
        HWND cics = Component("cics1", c.dataSource, c.items);
        EXPECT_EQ(0, EnumerateDataItems(cics, m_array, m_table)) << c.items;
        EXPECT_EQ(0, m_table.GetCount()) << c.items;
        HOSTSTR h = 0;
        if (c.emptied) {
            EXPECT_FALSE(HostGetArrayString(m_array, &h, 0)) << c.items;
        } else {
            EXPECT_TRUE(HostGetArrayString(m_array, &h, 0)) << c.items;
            EXPECT_STREQ("EARLIER", CKString(h)) << c.items;
        }
        h = 0;
        // Slot 1 never exists, whichever case applies, so the enumeration added no string.
        EXPECT_FALSE(HostGetArrayString(m_array, &h, 1)) << c.items << ": nothing added";
    }
}

} // namespace
