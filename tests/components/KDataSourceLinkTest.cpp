// The importing side of the data-source protocol against real modules loaded
// by name: the recording modules built beside the tests, KORVAL11.DLL itself,
// a name that is no module and a file that is no module.
#include <cstdio>
#include <utility>

#include "HostOutline.h"
#include "KDataSourceLink.h"
#include "KSourceWindow.h"
#include "KindTable.h"
#include "KitFixture.h"
#include "SourceModules.h"

namespace {

// A program service, wired windows beside it, and a second source without property 455.
const char kForm[] =
    "Application App\n"
    "  FormWindow frmMain\n"
    "    Contents\n"
    "      CustomControl src\n"
    "        =287 \"ZCicsDataSource\"\n"
    "        =455 \"DSRECORD.DLL\"\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "        @\"DSITEMS\" \"3 CUSTNO IN STR 8 NAME OUT STR 30 BALANCE OUT NUM 10\\0\"\n"
    "      CustomControl bare\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "      DataField dfA\n"
    "        @\"SOURCE\" \"src\\0\"\n"
    "        @\"ITEM\" \"NAME\\0\"\n"
    "      PushButton pbA\n"
    "        @\"SOURCE\" \"src\\0\"\n"
    "        @\"COMMAND\" \"Invoke\\0\"\n"
    "        MessageActions\n";

class DataSourceLink : public KitFixture {
protected:
    // Each test starts with frmMain's design windows open and m_source pointing at the item src.
    void SetUp() override {
        KitFixture::SetUp();
        Load(kForm);
        m_form = MervikOpenDesignWindows(m_outline, Find("frmMain"));
        ASSERT_NE(nullptr, m_form);
        m_source = Find("src");
    }
    void Name(const char* module) {
        // Rewrites src's module-name property. A link or source window only reads it when it is
        // built or attached.
        ASSERT_TRUE(HostSetItemProperty(m_outline, m_source, kind::DataSourceModule, module, 1));
    }
    // The texts an items list shows, and the records behind its rows.
    std::vector<const DataSourceListRecord*> Records(HWND list) {
        // Reads each row's item data as a record pointer. Rows the test added itself carry no data
        // and read as null.
        std::vector<const DataSourceListRecord*> records;
        LRESULT count = SendListMessage(list, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i)
            records.push_back(reinterpret_cast<const DataSourceListRecord*>(
                SendListMessage(list, LB_GETITEMDATA, WPARAM(i), 0)));
        return records;
    }

    HWND m_form = nullptr;
    HITEM m_source = 0;
    NotAModuleFile m_notAModule;
};

// The expected results for one module in the table. -1 marks a call whose entry the module lacks,
// or for which no module loaded.
struct ModuleCase {
    const char* module;
    const char* entries; // of the nine, in lookup order: 1 found, 0 missing
    int items;           // FillItemList's answer
    const char* itemsShown;
    int commands; // ListCommands' answer
    const char* commandsInList;
    const char* commandsInCombo;
    int values; // FillValueList's answer
    const char* valuesShown;
    // The two format answers and the IsValidVisualizer answer. The last stays 1 even for a module
    // that never loaded.
    int formatVisualizer, formatCommander, valid;
};

// The partial module offers only its plain items entry and its commander entry, so commands and
// values answer -1. The missing module and the file that is no module offer nothing, so items
// answer -1 and both formats answer 0.
const ModuleCase kModules[] = {
    {kRecordingModule, "111111111", 3, "CUST_NO,CUST_NAME,BALANCE", 2, "Run,Stop", "Run,Stop", 0,
     "Open,Closed", RECORDING_VISUALIZER_ANSWER, RECORDING_COMMANDER_ANSWER, 1},
    {kPartialModule, "100000010", 3, "CUST_NO,CUST_NAME,BALANCE", -1, "", "", -1, "", 0,
     RECORDING_COMMANDER_ANSWER, 1},
    // The module fills list boxes only: a combo box given to it stays empty.
    {kKorvalModule, "101000110", 3, "CUSTNO,NAME,BALANCE", 1, "Invoke", "", -1, "", 1, 1, 1},
    {kMissingModule, "000000000", -1, "", -1, "", "", -1, "", 0, 0, 1},
    {kNotAModule, "000000000", -1, "", -1, "", "", -1, "", 0, 0, 1},
};

// For each module: build a link and a source window, record which of the entries each finds, fill
// both list kinds three ways, run the format and check calls, and print one table row. After the
// scope closes, confirm the module has been unloaded, then compare everything with the table.
TEST_F(DataSourceLink, EachModuleAnswersWhatItExportsAndIsUnloadedWithItsLinks) {
    std::printf("%-17s %-9s %-30s %-30s %-20s %-10s %-14s %s\n", "module", "entries",
                "items: list box", "items: combo box", "commands: list", "cmd combo", "values",
                "format V/C, valid");
    // KORVAL11.DLL names the windows it formats: they are found once.
    CKWiringObject field(m_outline, Find("dfA")), button(m_outline, Find("pbA"));
    for (const ModuleCase& c : kModules) {
        SCOPED_TRACE(c.module);
        Name(c.module);
        ListWindows lists;
        std::string entries;
        int items = 0, itemsCombo = 0, commands = 0, commandsCombo = 0, values = 0, valuesCombo = 0,
            visualizer = 0, commander = 0, valid = 0;
        // Index pairs: 0 and 1 are items in list and combo, 2 and 3 commands, 4 and 5 values.
        std::vector<std::string> shown[6];
        {
            // Both link and window hold the module. The inner scope ends both before
            // GetModuleHandleA is checked.
            CKDataSourceLink link(m_source);
            EXPECT_TRUE(link.LoadAttempted());
            EXPECT_STREQ(c.module, link.GetModuleName());
            CKSourceWindow window(m_outline, m_source);
            for (int e = 0; e < DS_ENTRY_COUNT; ++e) {
                // The link knows all but the visualizer check, which the window looks up.
                bool found = e == DS_IS_VALID_VISUALIZER
                                 ? window.GetModule().Has(DataSourceEntry(e))
                                 : link.GetModule().Has(DataSourceEntry(e));
                entries += found ? '1' : '0';
            }
            // Link and window must agree on whether the module loaded.
            EXPECT_EQ(link.GetModule().Handle() != nullptr, window.IsLoaded() != 0);

            items = link.FillItemList(lists.list, -1);
            itemsCombo = link.FillItemList(lists.combo, -1);
            shown[0] = ListTexts(lists.list);
            shown[1] = ListTexts(lists.combo);
            // Item rows carry records in their item data, so these lists are emptied with
            // FreeListRecords before the command lists reuse them.
            FreeListRecords(lists.list);
            FreeListRecords(lists.combo);
            commands = link.ListCommands(lists.list, 0);
            commandsCombo = link.ListCommands(lists.combo, 0);
            shown[2] = ListTexts(lists.list);
            shown[3] = ListTexts(lists.combo);
            SendListMessage(lists.list, LB_RESETCONTENT, 0, 0);
            SendListMessage(lists.combo, LB_RESETCONTENT, 0, 0);
            // 7 is passed through to the module; the next test sees it as the last value of
            // DSEnumValuesItem.
            values = link.FillValueList(lists.list, 7);
            valuesCombo = link.FillValueList(lists.combo, 7);
            shown[4] = ListTexts(lists.list);
            shown[5] = ListTexts(lists.combo);
            SendListMessage(lists.list, LB_RESETCONTENT, 0, 0);

            // The wired windows' handles are the caller's, passed through.
            visualizer = link.FormatVisualizer(m_outline, field.GetItem());
            // Passing 5 explicitly must give the same answer as the default call, for every
            // module.
            EXPECT_EQ(visualizer, link.FormatVisualizer(m_outline, field.GetItem(), 5));
            commander = link.FormatCommander(m_outline, button.GetItem());
            int key = 9;
            // The key's value reaches the module beside the candidate's kind; the next test
            // records it as the pair kind, 9.
            valid = link.IsValidVisualizer(field, &key);
            std::printf("%-17s %-9s %-30s %-30s %-20s %-10s %-14s %d/%d, %d\n", c.module,
                        entries.c_str(), Joined(shown[0]).c_str(), Joined(shown[1]).c_str(),
                        Joined(shown[2]).c_str(), Joined(shown[3]).c_str(),
                        Joined(shown[4]).c_str(), visualizer, commander, valid);
            // The values the module received, by what they are.
            const std::pair<unsigned long long, const char*> known[] = {
                {m_outline, "outline"},
                {m_source, "src"},
                {field.GetItem(), "dfA"},
                {button.GetItem(), "pbA"},
                {HandleValue(lists.list), "list box"},
                {HandleValue(lists.combo), "combo box"},
                {HandleValue(link.GetWindow()), "src window"}};
            std::vector<RecordedCallLine> calls = RecordedCalls(c.module);
            // The partial module is the only one whose calls are checked here. The recording
            // module is checked in full by the next test.
            if (c.module == kPartialModule) {
                // Only its two entries, in their plain forms; a string array is
                // the link's own, so only its presence is checked.
                const unsigned long long window = HandleValue(link.GetWindow());
                const std::vector<RecordedCallLine> expected = {
                    {"DSEnumItems", {window, 0}},
                    {"DSEnumItems", {window, 0}},
                    {"DSFormatCommander", {m_outline, button.GetItem()}},
                };
                // Two DSEnumItems calls, because items are filled into both the list and the
                // combo. One DSFormatCommander call. Nothing else, since the other calls have no
                // entry to reach.
                ASSERT_EQ(expected.size(), calls.size());
                for (size_t i = 0; i < calls.size(); ++i) {
                    EXPECT_EQ(expected[i].entry, calls[i].entry) << i;
                    ASSERT_EQ(expected[i].values.size(), calls[i].values.size()) << i;
                    // A zero in the expected line stands for a value the link made itself, which
                    // must only be non-zero.
                    for (size_t v = 0; v < calls[i].values.size(); ++v)
                        if (expected[i].values[v] != 0)
                            EXPECT_EQ(expected[i].values[v], calls[i].values[v]) << i << "/" << v;
                        else
                            EXPECT_NE(0u, calls[i].values[v]) << i << "/" << v;
                }
            }
            for (const RecordedCallLine& call : calls) {
                std::string line = "    " + call.entry + "(";
                for (size_t i = 0; i < call.values.size(); ++i) {
                    std::string value = std::to_string(call.values[i]);
                    // Values of 16 or less always print as numbers, so a small count or flag is
                    // never labelled with a handle's name even if the two coincide.
                    for (const auto& k : known)
                        if (k.first == call.values[i] && call.values[i] > 16)
                            value = k.second;
                    line += (i ? ", " : "") + value;
                }
                std::printf("%s)\n", line.c_str());
            }
        }
        // Both holders are destroyed at this point, so a module still present in the process would
        // mean a link or window failed to release it.
        EXPECT_EQ(nullptr, GetModuleHandleA(c.module)) << "unloaded with the last object";
        // KORVAL11.DLL's effects outlive its unloading: a CMDID property on the button, and the
        // field's text df1NAME_src, built from the item NAME and the source src.
        if (c.module == kKorvalModule) {
            // KORVAL11.DLL records no calls: what its entries were called with
            // shows in what they wrote on the caller's windows.
            CKString code, name;
            EXPECT_TRUE(button.GetNamedProperty("CMDID", code))
                << "the module formatted the button";
            field.GetText(name);
            EXPECT_STREQ("df1NAME_src", name)
                << "the module named the field from its item and source";
        }
        EXPECT_EQ(c.entries, entries);
        EXPECT_EQ(c.items, items);
        EXPECT_EQ(c.items, itemsCombo);
        EXPECT_EQ(c.itemsShown, Joined(shown[0]));
        EXPECT_EQ(c.itemsShown, Joined(shown[1]));
        EXPECT_EQ(c.commands, commands);
        EXPECT_EQ(c.commands, commandsCombo);
        EXPECT_EQ(c.commandsInList, Joined(shown[2]));
        EXPECT_EQ(c.commandsInCombo, Joined(shown[3]));
        EXPECT_EQ(c.values, values);
        EXPECT_EQ(c.values, valuesCombo);
        EXPECT_EQ(c.valuesShown, Joined(shown[4]));
        EXPECT_EQ(c.valuesShown, Joined(shown[5]));
        EXPECT_EQ(c.formatVisualizer, visualizer);
        EXPECT_EQ(c.formatCommander, commander);
        EXPECT_EQ(c.valid, valid);
    }
}

// Nine calls are made in a fixed order and compared one by one. The arrays the link creates itself
// are read back from the record, since their handles cannot be known beforehand.
TEST_F(DataSourceLink, TheRecordingModuleIsCalledInItsItemFormsWithTheStatedValues) {
    ListWindows lists;
    CKWiringObject field(m_outline, Find("dfA")), button(m_outline, Find("pbA"));
    CKDataSourceLink link(m_source);
    ASSERT_NE(nullptr, link.GetModule().Handle());
    // Widened to the type the recorded values use, so the expected lines compare directly.
    unsigned long long outline = m_outline, source = m_source;
    int key = 9;
    link.FillItemList(lists.list, -1);
    link.ListCommands(lists.combo, 0);
    link.FillValueList(lists.list, 7);
    DWORD array = HostCreateStringArray(5);
    // With the caller's array and 8, the module answers 2. The check at the end finds Closed at
    // index 1.
    EXPECT_EQ(2, link.EnumValues(array, 8));
    link.FormatVisualizer(m_outline, field.GetItem());
    link.FormatVisualizer(m_outline, field.GetItem(), 5);
    link.FormatCommander(m_outline, button.GetItem());
    EXPECT_EQ(1, link.IsValidVisualizer(field, &key));
    EXPECT_EQ(0, link.IsValidVisualizer(button, &key)) << "the module accepts data fields only";

    std::vector<RecordedCallLine> calls = RecordedCalls(kRecordingModule);
    // One recorded line per call above; IsValidVisualizer is called twice.
    ASSERT_EQ(9u, calls.size());
    ASSERT_EQ(3u, calls[0].values.size());
    unsigned long long itemsArray = calls[0].values[2];
    EXPECT_NE(0u, itemsArray);
    ASSERT_EQ(4u, calls[2].values.size());
    unsigned long long valuesArray = calls[2].values[0];
    // A default FormatVisualizer passes 0 as its last value, the explicit call passes 5. The link
    // adds the source handle to both.
    const RecordedCallLine expected[] = {
        {"DSEnumItemsItem", {outline, source, itemsArray}},
        {"DSEnumCommandsItem", {outline, source, HandleValue(lists.combo)}},
        {"DSEnumValuesItem", {valuesArray, outline, source, 7}},
        {"DSEnumValuesItem", {array, outline, source, 8}},
        {"DSFormatVisualizer", {outline, field.GetItem(), source, 0}},
        {"DSFormatVisualizer", {outline, field.GetItem(), source, 5}},
        {"DSFormatCommander", {outline, button.GetItem()}},
        {"DSIsValidVisualizer", {unsigned(kind::DataField), 9}},
        {"DSIsValidVisualizer", {unsigned(kind::PushButton), 9}},
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(expected[i].entry, calls[i].entry) << i;
        EXPECT_EQ(expected[i].values, calls[i].values) << calls[i].entry;
    }
    // The strings the caller's array received stay there.
    HOSTSTR text = 0;
    ASSERT_TRUE(HostGetArrayString(array, &text, 1));
    EXPECT_STREQ("Closed", HostLockString(text, nullptr));
    HostDestroyStringArray(array);
}

// With only DSEnumItems present, the module gets two values, the link's window first. EnumValues
// answers -1 even with a zero array, because there is no values entry to call.
TEST_F(DataSourceLink, WithOnlyThePlainItemsEntryTheSourceWindowIsPassed) {
    Name(kPartialModule);
    ListWindows lists;
    CKDataSourceLink link(m_source);
    EXPECT_EQ(3, link.FillItemList(lists.list, -1));
    EXPECT_EQ(-1, link.EnumValues(0, 1)) << "no values entry: -1 even without an array";
    std::vector<RecordedCallLine> calls = RecordedCalls(kPartialModule);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("DSEnumItems", calls[0].entry);
    ASSERT_EQ(2u, calls[0].values.size());
    EXPECT_EQ(HandleValue(link.GetWindow()), calls[0].values[0]);
    EXPECT_NE(nullptr, link.GetWindow());
}

// The list starts as src, next. Three items are enumerated as CUST_NO, CUST_NAME, BALANCE, each
// inserted at row 1, which pushes the earlier ones down. The result is src, BALANCE, CUST_NAME,
// CUST_NO, next.
TEST_F(DataSourceLink, ItemRowsGoUnderTheirSourceRowWithTheirRecords) {
    ListWindows lists;
    CKDataSourceLink link(m_source);
    SendListMessage(lists.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("src"));
    SendListMessage(lists.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("next"));
    // Each row goes in at position 1: the last one enumerated ends up there.
    ASSERT_EQ(3, link.FillItemList(lists.list, 1));
    EXPECT_EQ("src,BALANCE,CUST_NAME,CUST_NO,next", Joined(ListTexts(lists.list)));
    std::vector<const DataSourceListRecord*> records = Records(lists.list);
    const char* const names[] = {"BALANCE", "CUST_NAME", "CUST_NO"};
    for (int row = 1; row <= 3; ++row) {
        const DataSourceListRecord* record = records[size_t(row)];
        ASSERT_NE(nullptr, record);
        EXPECT_STREQ(names[row - 1], record->text);
        EXPECT_EQ(0u, record->rowKind);
        EXPECT_EQ(0u, record->reserved);
        // Only CUST_NO, enumerated first, ends on row 3 with first set to 1.
        EXPECT_EQ(row == 3 ? 1u : 0u, record->first) << "the first one enumerated";
        EXPECT_EQ(0u, record->parentRow) << "the source's row";
    }
    // Deleting next and then src leaves only the three item rows, whose records FreeListRecords
    // releases further down.
    SendListMessage(lists.list, LB_DELETESTRING, 4, 0);
    SendListMessage(lists.list, LB_DELETESTRING, 0, 0);

    // A module that enumerates nothing inserts nothing; one that claims more
    // items than it stored gets rows for those it stored.
    ResetRecording(kRecordingModule, "", "Open");
    EXPECT_EQ(0, link.FillItemList(lists.combo, -1));
    EXPECT_EQ(0, SendListMessage(lists.combo, LB_GETCOUNT, 0, 0));
    ResetRecording(kRecordingModule, "ONE\nTWO", "Open", 100000);
    EXPECT_EQ(100000, link.FillItemList(lists.combo, -1));
    EXPECT_EQ("ONE,TWO", Joined(ListTexts(lists.combo)));

    // A name of 100 characters shows its first 80.
    std::string longName(100, 'L');
    // The 80th character is made Z, so a cut one short would end in L and a cut one long would end
    // in ZL; only a cut at exactly 80 matches.
    longName.replace(79, 1, "Z");
    ResetRecording(kRecordingModule, longName.c_str(), "Open");
    FreeListRecords(lists.list);
    EXPECT_EQ(1, link.FillItemList(lists.list, -1));
    EXPECT_EQ(longName.substr(0, 80), Joined(ListTexts(lists.list)));
}

// A link attached to nothing must answer 0 for list handles that are no window or null, and must
// not try to load. A link whose load failed stays without a module until AttachItem reads the name
// again.
TEST_F(DataSourceLink, BadListHandlesLoadNothingAndAFailedLoadWaitsForTheNextAttach) {
    CKDataSourceLink idle;
    // A handle value that is no window.
    const HWND notAWindow = reinterpret_cast<HWND>(0x7ff0);
    EXPECT_EQ(0, idle.FillItemList(notAWindow, 0));
    EXPECT_EQ(0, idle.ListCommands(nullptr, 0));
    EXPECT_EQ(0, idle.FillValueList(notAWindow, 0));
    EXPECT_FALSE(idle.LoadAttempted()) << "a bad list handle is refused before loading";

    Name(kMissingModule);
    ListWindows lists;
    CKDataSourceLink link(m_source);
    EXPECT_EQ(nullptr, link.GetModule().Handle());
    Name(kRecordingModule);
    EXPECT_EQ(-1, link.FillItemList(lists.list, -1)) << "no second load before a new attach";
    // Re-attaching reads the now-changed name, loads the recording module and gives its 3 items.
    link.AttachItem(m_source);
    EXPECT_EQ(3, link.FillItemList(lists.list, -1));

    // Attached to a source without property 455, it gives up the module it held.
    link.AttachItem(Find("bare"));
    // Attaching to bare, which has no module name, frees the held module, so the process no longer
    // has it.
    EXPECT_EQ(nullptr, GetModuleHandleA(kRecordingModule));
    // An item handle the outline does not know loads nothing and calls nothing.
    CKDataSourceLink unknown(HITEM(0x7ff0));
    CKSourceWindow unknownWindow(m_outline, 0x7ff0);
    EXPECT_EQ(nullptr, unknown.GetModule().Handle());
    EXPECT_FALSE(unknownWindow.IsLoaded());
    EXPECT_EQ(-1, unknown.FillItemList(lists.list, 0));
    EXPECT_EQ(0, unknown.FormatVisualizer(m_outline, Find("dfA")));
    // With the name empty, the unnamed link loads nothing. link, still attached to bare, answers
    // -1 for commands, 0 for the commander format and an empty module name.
    Name("");
    CKDataSourceLink unnamed(m_source);
    EXPECT_EQ(nullptr, unnamed.GetModule().Handle()) << "an empty name loads nothing";
    EXPECT_EQ(-1, link.ListCommands(lists.list, 0));
    EXPECT_EQ(0, link.FormatCommander(m_outline, Find("pbA")));
    EXPECT_STREQ("", link.GetModuleName());
}

// Unlike the link, the source window retries its load on every Attach until one succeeds. Once
// loaded, it keeps that module even when the name changes, and Attach refuses the form.
TEST_F(DataSourceLink, ASourceWindowLoadsAtAttachAndTriesAgainAfterAFailure) {
    Name(kMissingModule);
    CKSourceWindow window(m_outline, m_source);
    EXPECT_FALSE(window.IsLoaded());
    CKItem field(m_outline, Find("dfA")), button(m_outline, Find("pbA"));
    EXPECT_TRUE(window.IsValidVisualizer(button, 0)) << "no check: every window may be wired";
    Name(kRecordingModule);
    EXPECT_TRUE(window.Attach(m_outline, m_source)) << "tried again";
    EXPECT_TRUE(window.IsLoaded());
    // The loaded recording module accepts the data field and refuses the push button, whatever key
    // is passed.
    EXPECT_TRUE(window.IsValidVisualizer(field, 3));
    EXPECT_FALSE(window.IsValidVisualizer(button, 3));
    Name(kPartialModule);
    EXPECT_TRUE(window.Attach(m_outline, m_source));
    EXPECT_STREQ(kRecordingModule, window.GetModuleName()) << "a loaded module stays";
    EXPECT_FALSE(window.Attach(m_outline, Find("frmMain"))) << "a form is no child window";

    // The link's check loads the module for the check alone.
    CKDataSourceLink link;
    link.AttachItem(Find("bare"));
    CKWiringObject candidate(m_outline, Find("dfA"));
    EXPECT_TRUE(link.IsValidVisualizer(candidate, nullptr));
}

// The lists the link fills from KORVAL11.DLL must match what the module's own entries, looked up
// by ordinals 30 and 31, give when called directly.
TEST_F(DataSourceLink, KorvalListsWhatItsOwnEntriesGive) {
    Name(kKorvalModule);
    ListWindows lists, direct;
    CKDataSourceLink link(m_source);
    HMODULE korval = link.GetModule().Handle();
    ASSERT_NE(nullptr, korval);
    ASSERT_GT(link.FillItemList(lists.list, -1), 0);
    // Only the count answered is checked here, since a combo box given to this module stays empty.
    ASSERT_GT(link.ListCommands(lists.combo, 0), 0) << "its answer, though a combo box stays empty";
    ASSERT_GT(link.ListCommands(direct.combo, 0), 0);
    link.ListCommands(direct.list, 0);

    // The module's own entries, found as the host finds them.
    auto items = reinterpret_cast<PFN_DSEnumItems>(
        reinterpret_cast<void*>(GetProcAddress(korval, MAKEINTRESOURCEA(30))));
    auto commands = reinterpret_cast<PFN_DSEnumCommands>(
        reinterpret_cast<void*>(GetProcAddress(korval, MAKEINTRESOURCEA(31))));
    ASSERT_NE(nullptr, items);
    ASSERT_NE(nullptr, commands);
    DWORD array = HostCreateStringArray(5);
    // Called with the link's window, which is what the link passes to the plain items form.
    int count = items(link.GetWindow(), array);
    std::vector<std::string> own;
    for (int i = 0; i < count; ++i) {
        HOSTSTR text = 0;
        HostGetArrayString(array, &text, i);
        own.push_back(HostLockString(text, nullptr));
    }
    HostDestroyStringArray(array);
    EXPECT_EQ(Joined(own), Joined(ListTexts(lists.list)));
    // A fresh list box under the same parent as direct. The module's commands entry fills it
    // directly, and its texts must equal what the link put in direct.list, namely Invoke.
    HWND ownList = CreateWindowExA(0, "LISTBOX", "", WS_CHILD, 0, 0, 100, 100, direct.parent,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
    commands(link.GetWindow(), ownList);
    EXPECT_EQ(Joined(ListTexts(ownList)), Joined(ListTexts(direct.list)));
    EXPECT_EQ("Invoke", Joined(ListTexts(direct.list)));
}

} // namespace
