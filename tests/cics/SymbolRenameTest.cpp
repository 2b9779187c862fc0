// Carrying a component's new name through its container window.
#include "KItem.h"
#include "KitFixture.h"
#include "SymbolRename.h"

using cics::CSymbolRenameFilter;
using cics::RenameSymbol;

namespace {

TEST(SymbolRenameFilter, ReplacesTheFirstOccurrenceCaseSensitivelyInsideLongerNames) {
    const struct {
        const char* oldName;
        const char* newName;
        const char* text;
        const char* after; // null: unchanged
    } cases[] = {
        {"cics1", "cics2", "Set m_hWndSource = cics1", "Set m_hWndSource = cics2"},
        {"cics1", "cics2", "Call Send(cics1, cics1)", "Call Send(cics2, cics1)"},
        {"cics1", "cics2", "Set m_hWndSource = CICS1", nullptr},
        {"cics1", "cics2", "cics10", "cics20"},
        {"cics1", "cics12", "cics1", "cics12"},
        {"cics1", "cics2", "tx1", nullptr},
        {"", "cics2", "tx1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CSymbolRenameFilter filter(c.oldName, c.newName, 1, 1);
        CString text = c.text;
        EXPECT_EQ(c.after != nullptr, filter.ReplaceName(text));
        EXPECT_STREQ(c.after != nullptr ? c.after : c.text, text);
        EXPECT_EQ(c.after != nullptr ? 1 : 0, filter.m_nCount);
    }
}

const char kRenameForm[] =
    "Application App\n"
    "  FormWindow frmMain\n"
    "    Contents\n"
    "      CustomControl cics1\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "        MessageActions\n"
    "          On DVM_Create\n"
    "            Set m_hWndJoinTran = cics1\n"
    "      CustomControl cics1Copy\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "        @\"JOINTRAN\" \"cics1\\0\"\n"
    "      CustomControl prog\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "        @\"JOINTRAN\" \"tx1\\0\"\n"
    "      PushButton pb1Invoke_cics1\n"
    "        =232 \"Invoke cics1\"\n"
    "        @\"COMMAND\" \"Invoke\\0\"\n"
    "        @\"SOURCE\" \"cics1\\0\"\n"
    "        MessageActions\n"
    "          On DVM_Create\n"
    "            Set m_hWndSource = cics1\n"
    "            Call Send(cics1, cics1)\n"
    "      DataField df1NAME_cics1\n"
    "        @\"ITEM\" \"NAME\\0\"\n"
    "        @\"SOURCE\" \"cics1\\0\"\n"
    "      DataField dfOther\n"
    "        @\"SOURCE\" \"CICS1\\0\"\n"
    "      DataField dfcics10\n"
    "  FormWindow frmOther\n"
    "    Contents\n"
    "      DataField df1NAME_cics1\n"
    "        @\"ITEM\" \"NAME\\0\"\n"
    "        @\"SOURCE\" \"cics1\\0\"\n";

// The form after renaming cics1 to NEW (nothing else of the outline changes).
std::string Renamed(const char* newName, const char* newTen) {
    std::string text = kRenameForm;
    auto replace = [&](const std::string& from, const std::string& to) {
        size_t pos = text.find(from);
        EXPECT_NE(std::string::npos, pos) << from;
        text.replace(pos, from.size(), to);
    };
    std::string n = newName;
    replace("\"JOINTRAN\" \"cics1\\0\"", "\"JOINTRAN\" \"" + n + "\\0\"");
    replace("PushButton pb1Invoke_cics1", "PushButton pb1Invoke_" + n);
    replace("=232 \"Invoke cics1\"", "=232 \"Invoke " + n + "\"");
    replace("\"SOURCE\" \"cics1\\0\"", "\"SOURCE\" \"" + n + "\\0\"");
    replace("Set m_hWndSource = cics1", "Set m_hWndSource = " + n);
    replace("Call Send(cics1, cics1)", "Call Send(" + n + ", cics1)");
    replace("DataField df1NAME_cics1", "DataField df1NAME_" + n);
    replace("\"SOURCE\" \"cics1\\0\"", "\"SOURCE\" \"" + n + "\\0\"");
    replace("DataField dfcics10", std::string("DataField df") + newTen);
    replace("Set m_hWndJoinTran = cics1", "Set m_hWndJoinTran = " + n);
    return text;
}

class SymbolRename : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kRenameForm);
    }
    int Rename(const char* oldName, const char* newName) {
        CKItem form(m_outline, Find("frmMain"));
        return RenameSymbol(form, oldName, newName, 1, 1);
    }
};

TEST_F(SymbolRename, EverythingUnderTheWindowFollowsExceptDataSourceTexts) {
    // Statements (3), JOINTRAN, two SOURCEs, the title, two window names and cics10.
    EXPECT_EQ(10, Rename("cics1", "cics2"));
    EXPECT_EQ(Renamed("cics2", "cics20"), Saved());
}

TEST_F(SymbolRename, ANewNameHoldingTheOldOneIsGivenOnceAndCountedOnce) {
    // The wired windows' SOURCE was renamed twice (cics122) and counted twice.
    EXPECT_EQ(10, Rename("cics1", "cics12"));
    EXPECT_EQ(Renamed("cics12", "cics120"), Saved());
}

TEST_F(SymbolRename, AnAbsentOrEmptyOldNameChangesNothing) {
    std::string before = Saved();
    EXPECT_EQ(0, Rename("cics9", "cics2"));
    EXPECT_EQ(0, Rename("", "cics2"));
    EXPECT_EQ(before, Saved());
}

TEST_F(SymbolRename, APushButtonWithoutATitleIsGivenNone) {
    // The title read found nothing and the source's own text, still in hand,
    // was renamed and stored as a new title in its place, and counted.
    const char bare[] = "Application App\n"
                        "  FormWindow frmBare\n"
                        "    Contents\n"
                        "      PushButton pbBare\n"
                        "        @\"COMMAND\" \"Invoke\\0\"\n"
                        "        @\"SOURCE\" \"cics1\\0\"\n";
    HostCloseOutline(m_outline);
    Load(bare);
    CKItem form(m_outline, Find("frmBare"));
    EXPECT_EQ(1, RenameSymbol(form, "cics1", "cics2", 1, 1));
    std::string renamed = bare;
    renamed.replace(renamed.find("\"cics1"), 6, "\"cics2");
    EXPECT_EQ(renamed, Saved());
    EXPECT_NE(0u, MervikItemModifiedFlags(m_outline, Find("pbBare"))) << "its source changed";
}

TEST_F(SymbolRename, AWiredSourceTooLongForItsLengthIsKeptNotCut) {
    // Renamed, the source no longer fits the 16-bit length of a named
    // property; it was stored under its length cut to 16 bits: one byte.
    std::string source(65528, 'x');
    source += "cics1"; // 65,534 bytes with its NUL: the most a named property holds
    std::string text = "Application App\n"
                       "  FormWindow frmLong\n"
                       "    Contents\n"
                       "      PushButton pbLong\n"
                       "        @\"COMMAND\" \"Invoke\\0\"\n"
                       "        @\"SOURCE\" \"" + source + "\\0\"\n";
    HostCloseOutline(m_outline);
    Load(text.c_str());
    CKItem form(m_outline, Find("frmLong"));
    EXPECT_EQ(1, RenameSymbol(form, "cics1", "cics1234", 1, 1)) << "counted, as a failed write is";
    EXPECT_EQ(text, Saved());
    EXPECT_EQ(0u, MervikItemModifiedFlags(m_outline, Find("pbLong")));
}

} // namespace
