// What the module keeps after a whole design session: the services edited,
// their commands and items listed, a button and a field wired and formatted,
// the name recorded and the transaction renamed, all through the module's
// entries.  Afterwards the data-item table accounts for every record that
// exists, one per item name, and once it is emptied the session has left no
// block of the module's and no caller-owned string of MERVIK11's behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "AfxAllocation.h"
#include "CString.h"
#include "HostOutline.h"
#include "KItem.h"
#include "KorvalExports.h"
#include "MervikApi.h"
#include "ModuleGlobals.h"
#include "ReliabilityFixture.h"

using cics::DataItemInfo;

namespace {

class ModuleRecords : public ReliabilityFixture {
protected:
    // One session on a fresh copy of the outline; the outline is closed again.
    void RunSession() {
        OpenOutline();
        if (HasFatalFailure())
            return;
        {
            DialogCanceller user;
            EXPECT_EQ(1, NWinPropEditorItem(nullptr, m_outline, Item("cicsTran")));
            EXPECT_EQ(1, NWinPropEditorItem(nullptr, m_outline, Item("cicsProgram")));
        }
        EXPECT_EQ(3, DSEnumCommands(Window("cicsTran"), m_listBox));
        EXPECT_EQ(3, DSEnumItems(Window("cicsProgram"), m_array));
        EXPECT_EQ(3, DSEnumItems(Window("cicsProgram"), m_array)) << "listed again: replaced";
        const HITEM button = Item("pbCommit");
        const HITEM field = Item("dfName");
        EXPECT_EQ(1, DSFormatCommander(m_outline, button));
        EXPECT_EQ(1, DSFormatVisualizer(m_outline, field, Item("cicsProgram"), 0));
        const HITEM tran = Item("cicsTran");
        EXPECT_EQ(1, NWinPropNotifyItem(m_outline, tran, 0, 1, 0, 0));
        ASSERT_TRUE(HostSetItemText(m_outline, tran, "cicsOrders", 1));
        EXPECT_EQ(1, NWinPropNotifyItem(m_outline, tran, 0, 4, 4, 0));
        CString source;
        CKItem(m_outline, button).GetNamedProperty("SOURCE", source);
        EXPECT_STREQ("cicsOrders", source) << "the button followed the rename";
        CloseOutline();
    }
    std::set<std::string> TableNames() {
        std::set<std::string> names;
        POSITION at = DataItemTable.GetStartPosition();
        while (at != nullptr) {
            CString name;
            void* record = nullptr;
            DataItemTable.GetNextAssoc(at, name, record);
            EXPECT_NE(nullptr, record) << static_cast<const char*>(name);
            names.insert(static_cast<const char*>(name));
        }
        return names;
    }

};

TEST_F(ModuleRecords, ASessionKeepsOneRecordPerItemAndLeavesNothingElse) {
    RunSession(); // lazy state of the module and the framework is made here
    DataItemTable.RemoveAllItems();
    ProcessDllIdle(); // the temporary objects of the session go
    const long blocks = AfxLiveAllocations();
    const DWORD strings = MervikLiveStringCount();

    RunSession();
    EXPECT_EQ((std::set<std::string>{"CUSTNO", "NAME", "BAL"}), TableNames());
    EXPECT_EQ(DataItemTable.GetCount(), DataItemInfo::Live()) << "every record is the table's";

    DataItemTable.RemoveAllItems();
    ProcessDllIdle();
    EXPECT_EQ(0, DataItemInfo::Live());
    EXPECT_EQ(blocks, AfxLiveAllocations()) << "the second session left blocks behind";
    EXPECT_EQ(strings, MervikLiveStringCount()) << "the second session left host strings behind";
}

} // namespace
