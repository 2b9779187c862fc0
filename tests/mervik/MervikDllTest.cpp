// MERVIK11.DLL as the module meets it: every operation looked up by ordinal in
// the loaded DLL, its normal answer, bad input answered with 0 and no string
// left behind, and the design windows of a loaded fixture.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "HostOrdinalEnum.h"
#include "HostOutline.h"
#include "KindTable.h"
#include "MervikApi.h"
#include "TestPaths.h"

namespace {

// Loads the DLL from the binary folder once per process, because the static local runs
// LoadLibraryA only on the first call. Every test then shares that one handle, and the handle is
// never freed. If the load fails, each call returns nullptr, which the fixture's SetUp asserts
// against.
HMODULE Mervik() {
    static HMODULE module = LoadLibraryA((BinaryFolder() + "MERVIK11.DLL").c_str());
    return module;
}

// Looks up an export by its ordinal rather than by its name: MAKEINTRESOURCEA puts the number into
// the name argument. A missing ordinal is reported with its number. The cast goes through void*
// because FARPROC and the declared function type are unrelated pointer types.
template <class Fn> Fn* ByOrdinal(int ordinal) {
    FARPROC proc = GetProcAddress(Mervik(), MAKEINTRESOURCEA(ordinal));
    EXPECT_NE(nullptr, proc) << "ordinal " << ordinal;
    return reinterpret_cast<Fn*>(reinterpret_cast<void*>(proc));
}

// Takes the pointer type from the function's own declaration and the number from the matching ORD_
// constant, so HOST(HostGetParent) is called with exactly HostGetParent's parameters. A name
// without an ORD_ constant does not compile.
#define HOST(name) ByOrdinal<decltype(name)>(ORD_##name)

// Locks the handle to read its bytes as a C string; the length that comes back is not used. A null
// text becomes "<null>", so a failed lookup shows up as a readable mismatch instead of building a
// std::string from null.
std::string TextOf(HOSTSTR h) {
    DWORD length = 0;
    const char* text = HOST(HostLockString)(h, &length);
    return text != nullptr ? std::string(text) : std::string("<null>");
}

// Each test starts from a fresh outline holding root > Application > FormWindow > Contents >
// DataField. It ends by checking that the live-string count matches the one taken after setup, so
// any caller-owned string a test leaves unfreed fails that test.
class DllOutline : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(nullptr, Mervik());
        o = MervikOpenOutline("dll");
        root = HOST(HostGetRootItem)(o);
        app = MervikAddItem(o, root, kind::Application, "Sample");
        form = MervikAddItem(o, app, kind::FormWindow, "frmMain");
        contents = MervikAddItem(o, form, kind::Contents, "");
        field = MervikAddItem(o, contents, kind::DataField, "dfName");
        // Taken after the items are added, so strings made by the setup itself are part of the
        // baseline and do not count against the test.
        live = MervikLiveStringCount();
    }
    void TearDown() override {
        // The outline is closed before the count is compared, so only strings that outlive the
        // outline can make the two counts differ.
        HOST(HostCloseOutline)(o);
        EXPECT_EQ(live, MervikLiveStringCount());
    }
    HOUTLINE o = 0;
    HITEM root = 0, app = 0, form = 0, contents = 0, field = 0;
    DWORD live = 0;
};

TEST_F(DllOutline, OperationsAnswerThroughTheirOrdinals) {
    EXPECT_EQ(field, HOST(HostGetFirstChild)(o, contents));
    EXPECT_EQ(contents, HOST(HostGetParent)(o, field));
    EXPECT_EQ(kind::DataField, HOST(HostGetItemKind)(o, field));
    EXPECT_EQ(field, HOST(HostFindNamedChild)(o, form, kind::Contents, "dfName"));
    EXPECT_EQ(o, HOST(HostGetCurrentOutline)());
    // This lookup takes no outline: it maps a parent kind and a type name to a child kind.
    EXPECT_EQ(kind::NumberDeclaration, HOST(HostGetChildKind)(kind::Variables, "Number"));

    // The kit's way with texts: a 1-byte string of its own, the getter, then free.
    HOSTSTR h = 0;
    ASSERT_TRUE(HOST(HostSetStringSize)(&h, 1));
    // Flag 1 asks for the item's text, which for this field is its name; the getter writes into
    // the 1-byte handle made just above.
    ASSERT_TRUE(HOST(HostGetItemText)(o, field, 1, &h));
    EXPECT_EQ("dfName", TextOf(h));
    // The free succeeds because HostSetStringSize made the string, so it belongs to the caller.
    EXPECT_TRUE(HOST(HostFreeString)(h));

    // The array holds 4 bytes including the terminator, and 4 is the length passed. Locking the
    // string reports 4 as well, so stored lengths count the terminating NUL.
    const char yes[] = "YES";
    ASSERT_TRUE(HOST(HostSetNamedProperty)(o, field, "DATASOURCE", yes, 4));
    h = 0;
    ASSERT_TRUE(HOST(HostGetNamedProperty)(o, field, "DATASOURCE", &h));
    DWORD length = 0;
    EXPECT_STREQ("YES", HOST(HostLockString)(h, &length));
    EXPECT_EQ(4u, length);
    EXPECT_TRUE(HOST(HostFreeString)(h));

    ASSERT_TRUE(HOST(HostSetItemProperty)(o, field, kind::Width, "1.25", 1));
    // Looking up a sub-item of kind Width with 1 returns the field itself, not a separate child,
    // once that property is set on the field.
    EXPECT_EQ(field, HOST(HostFindSubItem)(o, field, kind::Width, 1));
    h = 0;
    // With flag 1 the getter hands back a string the library keeps, so the free below is refused.
    // The ownership test shows that flag 0 gives a caller-owned copy instead.
    ASSERT_TRUE(HOST(HostGetItemProperty)(o, field, kind::Width, 1, &h));
    EXPECT_EQ("1.25", TextOf(h));
    EXPECT_FALSE(HOST(HostFreeString)(h)); // kept by the library

    int parsedKind = 0;
    // The statement's keyword comes back through the out parameter as kind Set, and the returned
    // text is the rest, "x = 1". That string is kept by the library, so it is not freed here and
    // the live count is unaffected.
    HOSTSTR parsed = HOST(HostParseStatement)("Set x = 1", o, field, &parsedKind);
    EXPECT_EQ("x = 1", TextOf(parsed));
    EXPECT_EQ(kind::Set, parsedKind);

    HOSTNUMBER n;
    double x = 0;
    // The conversion returns its output pointer, which is what lets later code dereference the
    // call inline.
    ASSERT_EQ(&n, HOST(HostNumberFromDouble)(1.5, &n));
    ASSERT_TRUE(HOST(HostNumberToDouble)(&n, &x));
    EXPECT_EQ(1.5, x);
    HOSTNUMBER garbage = {};
    // A zero-filled number is refused rather than read as 0.0, and x is not relied on afterwards.
    EXPECT_FALSE(HOST(HostNumberToDouble)(&garbage, &x));

    // The executing flag is raised before the call and lowered after it. Lowering it reports TRUE,
    // which shows the flag was set.
    HOST(HostSetExecuting)(TRUE);
    // Sets the answer HostExecute will give: success, with 7 written to the result.
    MervikSetExecuteAnswer(TRUE, 7);
    DWORD result = 0;
    EXPECT_TRUE(HOST(HostExecute)("app.exe /run", 1, &result));
    EXPECT_EQ(7u, result);
    EXPECT_TRUE(HOST(HostSetExecuting)(FALSE));
    char command[64] = {};
    // Returns the length of the command it copies: "app.exe /run" is 7 + 1 + 4 = 12 characters.
    EXPECT_EQ(12, MervikLastExecuted(command, sizeof command));
    EXPECT_STREQ("app.exe /run", command);
}

TEST_F(DllOutline, AnItemWhoseTextIsRefusedIsNotAdded) {
    std::string tooLong(70000, 'x');
    // A 70000-byte text is refused, and AddItem returns 0. The contents' last child is still the
    // field, so no half-made item was linked in.
    EXPECT_EQ(0u, MervikAddItem(o, contents, kind::PushButton, tooLong.c_str()));
    EXPECT_EQ(field, HOST(HostGetLastChild)(o, contents));
}

// One item's properties as the outline's text writes them, numbered then named, bytes
// escaped; an item without any has none, an unknown one is -1.
TEST_F(DllOutline, PropertyTextOfOneItem) {
    // The value's trailing double quote is what the expected text shows escaped as a backslash and
    // a quote.
    ASSERT_TRUE(HOST(HostSetItemProperty)(o, field, 230, "0.5\"", 1));
    // Five bytes are passed, so the terminating NUL of "NAME" is stored as part of the value and
    // written out as \0.
    ASSERT_TRUE(HOST(HostSetNamedProperty)(o, field, "ITEM", "NAME\0", 5));
    std::string expected = "=230 \"0.5\\\"\"\n@\"ITEM\" \"NAME\\0\"\n";
    // A null buffer of size 0 asks only for the length, which excludes the terminator. The second
    // call needs length + 1 bytes and returns the same number.
    int length = MervikItemPropertyText(o, field, nullptr, 0);
    ASSERT_EQ(static_cast<int>(expected.size()), length);
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    EXPECT_EQ(length, MervikItemPropertyText(o, field, text.data(), length + 1));
    EXPECT_EQ(expected, std::string(text.data()));
    // An item with no properties gives 0. An unknown item or an unknown outline gives -1, so the
    // caller can tell "none" apart from "bad handle".
    EXPECT_EQ(0, MervikItemPropertyText(o, contents, nullptr, 0));
    EXPECT_EQ(-1, MervikItemPropertyText(o, field + 1000, nullptr, 0));
    EXPECT_EQ(-1, MervikItemPropertyText(o + 1000, field, nullptr, 0));
}

// Each bad handle must be answered with 0, FALSE or nullptr. It must leave the out slot at 0 and
// create no string. The deleted button takes its Title child with it, so both handles are dead.
TEST_F(DllOutline, BadHandlesAreAnsweredWithNothing) {
    HITEM deleted = MervikAddItem(o, contents, kind::PushButton, "pbGone");
    HITEM inside = MervikAddItem(o, deleted, kind::Title, "title");
    ASSERT_TRUE(HOST(HostDeleteItem)(o, deleted));
    HOSTSTR freed = 0;
    ASSERT_TRUE(HOST(HostSetStringSize)(&freed, 8));
    ASSERT_TRUE(HOST(HostFreeString)(freed));
    HOSTSTRARRAY array = HOST(HostCreateStringArray)(5);
    ASSERT_NE(0u, array);

    struct Handle {
        const char* what;
        HOUTLINE o;
        HITEM i;
    } handles[] = {
        {"zero item", o, 0},           {"zero outline", 0, field},
        {"unknown item", o, 0x7FFFFF}, {"unknown outline", 0x7FFFFF, field},
        {"deleted item", o, deleted},  {"item inside a deleted subtree", o, inside},
    };
    // SCOPED_TRACE labels every failure inside the loop with the case name, because the same
    // expectations run for all six handles.
    for (const Handle& c : handles) {
        SCOPED_TRACE(c.what);
        HOSTSTR h = 0;
        EXPECT_EQ(0u, HOST(HostGetFirstChild)(c.o, c.i));
        EXPECT_EQ(0u, HOST(HostGetNextSibling)(c.o, c.i));
        EXPECT_EQ(0u, HOST(HostGetParent)(c.o, c.i));
        EXPECT_EQ(0u, HOST(HostFindSubItem)(c.o, c.i, kind::Title, 1));
        EXPECT_EQ(0u, HOST(HostFindNamedChild)(c.o, c.i, 0, "x"));
        EXPECT_EQ(0, HOST(HostGetItemKind)(c.o, c.i));
        EXPECT_FALSE(HOST(HostGetItemText)(c.o, c.i, 1, &h));
        EXPECT_FALSE(HOST(HostSetItemText)(c.o, c.i, "x", 1));
        EXPECT_FALSE(HOST(HostGetItemProperty)(c.o, c.i, kind::Title, 0, &h));
        EXPECT_FALSE(HOST(HostSetItemProperty)(c.o, c.i, kind::Title, "x", 1));
        EXPECT_FALSE(HOST(HostGetNamedProperty)(c.o, c.i, "X", &h));
        EXPECT_FALSE(HOST(HostSetNamedProperty)(c.o, c.i, "X", "x", 2));
        EXPECT_FALSE(HOST(HostDeleteItem)(c.o, c.i));
        EXPECT_EQ(0u, HOST(HostInsertItem)(c.o, c.i, 0, 4));
        EXPECT_EQ(0u, HOST(HostCopyItem)(c.o, c.i, o, contents, 0, 1, 0));
        EXPECT_FALSE(HOST(HostSetDefaultName)(c.o, c.i));
        EXPECT_EQ(nullptr, HOST(HostGetItemWindow)(c.o, c.i));
        EXPECT_EQ(nullptr, HOST(HostRebuildItemWindow)(c.o, c.i));
        // Every refused getter above wrote into h, so h still being 0 proves that no refused
        // getter wrote its slot.
        EXPECT_EQ(0u, h);
        EXPECT_EQ(live, MervikLiveStringCount());
    }

    // std::function lets capturing and capture-free lambdas share one table. Each case must return
    // FALSE and leave the live count unchanged, so a refusal never leaks a string it started to
    // build.
    struct StringCase {
        const char* what;
        std::function<BOOL()> call;
    } strings[] = {
        {"free 0", [] { return HOST(HostFreeString)(0); }},
        {"free twice", [&] { return HOST(HostFreeString)(freed); }},
        {"lock freed", [&] { return BOOL(HOST(HostLockString)(freed, nullptr) != nullptr); }},
        {"convert freed", [&] { return BOOL(HOST(HostConvertText)(freed) != 0); }},
        {"resize freed",
         [&] {
             HOSTSTR h = freed;
             return HOST(HostSetStringSize)(&h, 4);
         }},
        {"absurd size",
         [] {
             HOSTSTR h = 0;
             return HOST(HostSetStringSize)(&h, 0xFFFFFFF0u);
         }},
        {"absurd array", [] { return BOOL(HOST(HostCreateStringArray)(0x7FFFFFFF) != 0); }},
        {"absurd resize", [&] { return HOST(HostResizeStringArray)(array, 0, 0x7FFFFFFF); }},
        {"negative resize", [&] { return HOST(HostResizeStringArray)(array, 0, -3); }},
        {"index out of range",
         [&] {
             // The array was created with 5, and index 5 is refused.
             HOSTSTR h = 0;
             return HOST(HostGetArrayString)(array, &h, 5);
         }},
        {"negative index",
         [&] {
             HOSTSTR h = 0;
             return HOST(HostGetArrayString)(array, &h, -1);
         }},
        {"set freed string", [&] { return HOST(HostSetArrayString)(array, freed, 0); }},
        {"unknown array", [] { return HOST(HostResizeStringArray)(0x7FFFFF, 0, 1); }},
        {"no statement",
         [&] { return BOOL(HOST(HostParseStatement)(nullptr, o, field, nullptr) != 0); }},
        {"null name", [&] { return HOST(HostSetItemClass)(o, field, nullptr); }},
        {"null type", [] { return BOOL(HOST(HostGetChildKind)(kind::Variables, nullptr) != 0); }},
        {"no window", [] { return BOOL(HOST(HostGetWindowItem)(nullptr) != 0); }},
        {"execute nothing",
         [] {
             DWORD r = 0;
             return HOST(HostExecute)(nullptr, 1, &r);
         }},
        {"close edit without bracket", [] { return HOST(HostCloseEdit)(12345); }},
        {"end edit without bracket", [] { return HOST(HostEndEdit)(1); }},
    };
    // Both checks name the case in their message, since these cases share no trace scope.
    for (const StringCase& c : strings) {
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_EQ(live, MervikLiveStringCount()) << c.what;
    }
    EXPECT_TRUE(HOST(HostDestroyStringArray)(array));
    // The first destroy kills the handle, so the second one is refused.
    EXPECT_FALSE(HOST(HostDestroyStringArray)(array));
}

// Fills the array as the module does: first resize it to two entries, then for each name make a
// string of strlen + 1 bytes so the terminator fits, copy the name into the locked buffer, and
// store it at its index.
TEST_F(DllOutline, ArrayOfItemNamesAsTheModuleFillsIt) {
    HOSTSTRARRAY array = HOST(HostCreateStringArray)(5);
    ASSERT_TRUE(HOST(HostResizeStringArray)(array, 0, 2));
    const char* names[] = {"CUSTNO", "NAME"};
    for (int i = 0; i < 2; ++i) {
        HOSTSTR h = 0;
        ASSERT_TRUE(HOST(HostSetStringSize)(&h, DWORD(std::strlen(names[i]) + 1)));
        std::strcpy(HOST(HostLockString)(h, nullptr), names[i]);
        ASSERT_TRUE(HOST(HostSetArrayString)(array, h, i));
    }
    // Each HostSetStringSize added one caller-owned string, yet the count is back at the baseline.
    // The array therefore took ownership of both strings when they were stored.
    EXPECT_EQ(live, MervikLiveStringCount());
    for (int i = 0; i < 2; ++i) {
        HOSTSTR h = 0;
        // Strings read back from the array stay the array's, so they are not freed here.
        ASSERT_TRUE(HOST(HostGetArrayString)(array, &h, i));
        EXPECT_EQ(names[i], TextOf(h));
    }
    EXPECT_TRUE(HOST(HostDestroyStringArray)(array));
}

// With no usable reference window, units are inches at the screen's DPI. At 96 pixels per inch,
// 2.0 becomes 192 pixels, and across / 2 = 48 pixels becomes 0.5.
TEST_F(DllOutline, WithoutAReferenceWindowUnitsFollowTheScreen) {
    HDC screen = GetDC(nullptr);
    const int across = GetDeviceCaps(screen, LOGPIXELSX), down = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    ASSERT_GT(across, 0);
    const struct {
        const char* what;
        HWND reference;
    } references[] = {{"no window", nullptr}, {"not a window", reinterpret_cast<HWND>(0x7ff0)}};
    for (const auto& r : references) {
        SCOPED_TRACE(r.what);
        HOSTNUMBER two;
        HOST(HostNumberFromDouble)(2.0, &two);
        EXPECT_EQ(2 * across, HOST(HostUnitsToPixels)(r.reference, two, FALSE));
        EXPECT_EQ(2 * down, HOST(HostUnitsToPixels)(r.reference, two, TRUE));
        HOSTNUMBER units = {};
        double inches = 0;
        // HostPixelsToUnits returns the pointer it filled, so its result goes straight into the
        // conversion to double.
        ASSERT_TRUE(HOST(HostNumberToDouble)(
            HOST(HostPixelsToUnits)(&units, r.reference, across / 2, FALSE), &inches));
        EXPECT_DOUBLE_EQ(0.5, inches);
    }
}

// Who owns the string a getter puts into a slot holding 0, as HostOutline.h
// says it per getter: a caller-owned string is counted and freed by the caller;
// a kept one (the library's, an outline's or an array's) is not counted and
// cannot be freed.
TEST_F(DllOutline, EachGetterWritesAStringOfTheOwnerItsDeclarationNames) {
    ASSERT_TRUE(HOST(HostSetItemProperty)(o, field, kind::Width, "1.25", 1));
    ASSERT_TRUE(HOST(HostSetNamedProperty)(o, field, "DATASOURCE", "YES", 4));
    // The array is given "abc" and the test keeps a caller-owned "a label" for HostConvertText.
    // The baseline is taken once both exist, so the loop measures only what each getter adds.
    HOSTSTRARRAY array = HOST(HostCreateStringArray)(5);
    HOSTSTR named = 0;
    ASSERT_TRUE(HOST(HostSetStringSize)(&named, 4));
    std::strcpy(HOST(HostLockString)(named, nullptr), "abc");
    ASSERT_TRUE(HOST(HostSetArrayString)(array, named, 0));
    HOSTSTR source = 0;
    ASSERT_TRUE(HOST(HostSetStringSize)(&source, 8));
    std::strcpy(HOST(HostLockString)(source, nullptr), "a label");
    DWORD before = MervikLiveStringCount();

    enum Owner { Caller, Kept };
    struct Getter {
        const char* what;
        Owner owner;
        std::function<BOOL(HOSTSTR*)> call;
    } getters[] = {
        {"HostSetStringSize", Caller, [](HOSTSTR* h) { return HOST(HostSetStringSize)(h, 1); }},
        {"HostGetKindName", Kept,
         [](HOSTSTR* h) { return HOST(HostGetKindName)(kind::DataField, h); }},
        {"HostGetItemText text", Kept,
         [&](HOSTSTR* h) { return HOST(HostGetItemText)(o, field, 1, h); }},
        {"HostGetItemText name", Kept,
         [&](HOSTSTR* h) { return HOST(HostGetItemText)(o, field, 0, h); }},
        {"HostGetItemProperty flag 1", Kept,
         [&](HOSTSTR* h) { return HOST(HostGetItemProperty)(o, field, kind::Width, 1, h); }},
        {"HostGetItemProperty flag 0", Caller,
         [&](HOSTSTR* h) { return HOST(HostGetItemProperty)(o, field, kind::Width, 0, h); }},
        {"HostGetNamedProperty", Caller,
         [&](HOSTSTR* h) { return HOST(HostGetNamedProperty)(o, field, "DATASOURCE", h); }},
        {"HostPrepareItemText", Caller,
         [](HOSTSTR* h) { return BOOL((*h = HOST(HostPrepareItemText)(" dfName ")) != 0); }},
        {"HostParseStatement", Kept,
         [&](HOSTSTR* h) {
             return BOOL((*h = HOST(HostParseStatement)("Set x = 1", o, field, nullptr)) != 0);
         }},
        {"HostConvertText", Kept,
         [&](HOSTSTR* h) { return BOOL((*h = HOST(HostConvertText)(source)) != 0); }},
        {"HostGetStringById", Kept,
         [](HOSTSTR* h) { return BOOL((*h = HOST(HostGetStringById)(1001)) != 0); }},
        {"HostGetArrayString", Kept,
         [&](HOSTSTR* h) { return HOST(HostGetArrayString)(array, h, 0); }},
    };
    for (const Getter& g : getters) {
        SCOPED_TRACE(g.what);
        HOSTSTR h = 0;
        // The loop stops at the first getter that fails or writes 0, since the counting below
        // would mean nothing for it.
        ASSERT_TRUE(g.call(&h));
        ASSERT_NE(0u, h);
        // A caller-owned result raises the count by exactly one. A kept result leaves it
        // unchanged.
        EXPECT_EQ(before + (g.owner == Caller ? 1 : 0), MervikLiveStringCount());
        // Freeing succeeds exactly for caller-owned strings and is refused for kept ones. Either
        // way, the count then returns to the baseline.
        EXPECT_EQ(g.owner == Caller, HOST(HostFreeString)(h) != FALSE);
        EXPECT_EQ(before, MervikLiveStringCount());
    }
    HOSTSTR kept = 0;
    ASSERT_TRUE(HOST(HostGetArrayString)(array, &kept, 0));
    EXPECT_EQ("abc", TextOf(kept)) << "a refused free leaves the array's string alone";
    // Only the test's own source string is still counted; the array takes its string with it when
    // destroyed.
    EXPECT_TRUE(HOST(HostFreeString)(source));
    EXPECT_TRUE(HOST(HostDestroyStringArray)(array));
}

// HostOpenEdit takes no outline, yet o reports the edit open, so the bracket applies to the
// outline the library has as current. The order is open, mark, change, close with the mark, end.
// Outside that bracket, closing and ending are refused.
TEST_F(DllOutline, EditBracketAsTheKitUsesIt) {
    EXPECT_FALSE(HOST(HostIsEditOpen)(o));
    ASSERT_TRUE(HOST(HostOpenEdit)());
    EXPECT_TRUE(HOST(HostIsEditOpen)(o));
    // The mark is taken on the field before it is deleted inside the bracket.
    HEDITMARK mark = HOST(HostEditMark)(field);
    ASSERT_NE(0u, mark);
    ASSERT_TRUE(HOST(HostDeleteItem)(o, field));
    EXPECT_TRUE(HOST(HostCloseEdit)(mark));
    EXPECT_TRUE(HOST(HostEndEdit)(1));
    EXPECT_FALSE(HOST(HostIsEditOpen)(o));
}

// The design windows of the fixture's form, found through the outline.
class DesignWindowsOfFixture : public ::testing::Test {
protected:
    // A failed load reports the line and message it stopped at. The form's design windows are
    // opened here, and every test starts from its top window.
    void SetUp() override {
        int line = 0;
        char message[128] = {};
        o = MervikLoadOutlineFile((BinaryFolder() + "fixtures\\every_form.outline").c_str(), &line,
                                  message, sizeof message);
        ASSERT_NE(0u, o) << line << ": " << message;
        form = MervikFindItemByName(o, "frmOrders");
        ASSERT_NE(0u, form);
        top = MervikOpenDesignWindows(o, form);
        ASSERT_NE(nullptr, top);
    }
    // Closing the outline is what destroys the design windows, as the sample test checks with
    // IsWindow.
    void TearDown() override { HOST(HostCloseOutline)(o); }
    HOUTLINE o = 0;
    HITEM form = 0;
    HWND top = nullptr;
};

TEST_F(DesignWindowsOfFixture, EveryChildWindowItemHasARealWindowThatMapsBack) {
    // The form item and its top window map to each other in both directions.
    EXPECT_EQ(top, HOST(HostGetItemWindow)(o, form));
    EXPECT_EQ(form, HOST(HostGetWindowItem)(top));
    HITEM contents = HOST(HostFindSubItem)(o, form, kind::Contents, 1);
    int windows = 0;
    for (HITEM child = HOST(HostGetFirstChild)(o, contents); child != 0;
         child = HOST(HostGetNextSibling)(o, child)) {
        // Only data fields, push buttons and background texts are child windows. Any other kind
        // must have no window, and it is not counted.
        int childKind = HOST(HostGetItemKind)(o, child);
        HWND w = HOST(HostGetItemWindow)(o, child);
        if (childKind != kind::DataField && childKind != kind::PushButton &&
            childKind != kind::BackgroundText) {
            EXPECT_EQ(nullptr, w) << childKind; // a kind that is no child window
            continue;
        }
        ++windows;
        ASSERT_TRUE(IsWindow(w)) << childKind;
        EXPECT_EQ(top, GetParent(w));
        EXPECT_EQ(child, HOST(HostGetWindowItem)(w));
        EXPECT_EQ(o, HOST(HostGetWindowOutline)(w));
        HDC dc = GetDC(w);
        EXPECT_NE(nullptr, dc);
        ReleaseDC(w, dc);
    }
    // The fixture's contents hold three items of those kinds.
    EXPECT_EQ(3, windows);

    // The field's left edge is 0.1 inch into the form's client area.
    HITEM field = HOST(HostFindNamedChild)(o, form, kind::Contents, "dfCustNo");
    HWND fieldWindow = HOST(HostGetItemWindow)(o, field);
    HOSTNUMBER n;
    // The expected offset uses the form's window as reference. At 96 DPI, 0.1 inch is 9.6 pixels.
    // Whichever way that rounds, 9 or 10 pixels, converting back gives 0.094 or 0.104, both within
    // the 0.01 tolerance.
    int expected = HOST(HostUnitsToPixels)(top, *HOST(HostNumberFromDouble)(0.1, &n), FALSE);
    RECT rect;
    GetWindowRect(fieldWindow, &rect);
    POINT corner = {rect.left, rect.top};
    // The window rectangle is in screen coordinates, so its corner is moved into the form's client
    // area before comparing.
    ScreenToClient(top, &corner);
    EXPECT_EQ(expected, corner.x);
    EXPECT_GT(expected, 0);
    double inches = 0;
    HOST(HostPixelsToUnits)(&n, top, expected, FALSE);
    ASSERT_TRUE(HOST(HostNumberToDouble)(&n, &inches));
    EXPECT_NEAR(0.1, inches, 0.01);

    char className[64] = {};
    GetClassNameA(HOST(HostGetItemWindow)(o, HOST(HostFindNamedChild)(o, form, kind::Contents, "pbInvoke")),
                  className, sizeof className);
    // A push button's window uses the system Button class.
    EXPECT_STREQ("Button", className);
}

TEST_F(DesignWindowsOfFixture, RebuildGivesANewWindowAndRetiresTheOld) {
    HITEM button = HOST(HostFindNamedChild)(o, form, kind::Contents, "pbInvoke");
    HWND old = HOST(HostGetItemWindow)(o, button);
    ASSERT_TRUE(IsWindow(old));
    // Rebuilding makes a new window, destroys the old one and moves the item's mapping to the new
    // handle. The old handle then maps to no item.
    HWND rebuilt = HOST(HostRebuildItemWindow)(o, button);
    ASSERT_TRUE(IsWindow(rebuilt));
    EXPECT_NE(old, rebuilt);
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(rebuilt, HOST(HostGetItemWindow)(o, button));
    EXPECT_EQ(button, HOST(HostGetWindowItem)(rebuilt));
    EXPECT_EQ(0u, HOST(HostGetWindowItem)(old));

    // A deleted item's window no longer answers for it.
    ASSERT_TRUE(HOST(HostDeleteItem)(o, button));
    // After the delete, the rebuilt window no longer answers for the item, and the item has no
    // window.
    EXPECT_EQ(0u, HOST(HostGetWindowItem)(rebuilt));
    EXPECT_EQ(nullptr, HOST(HostGetItemWindow)(o, button));
}

// A step's design windows: only the windows of what the changes since the mark touched
// are made, rebuilt or destroyed, each new one in its place among its siblings; undoing
// the step puts them back the same way.
TEST_F(DesignWindowsOfFixture, AStepRefreshesOnlyTheWindowsOfWhatItTouched) {
    HITEM contents = HOST(HostFindSubItem)(o, form, kind::Contents, 1);
    HITEM field = HOST(HostFindNamedChild)(o, form, kind::Contents, "dfCustNo");
    HITEM button = HOST(HostFindNamedChild)(o, form, kind::Contents, "pbInvoke");
    // The last child of the contents is the fixture's background text, whose window is expected to
    // be destroyed.
    HITEM text = HOST(HostGetLastChild)(o, contents);
    HWND fieldWindow = HOST(HostGetItemWindow)(o, field);
    HWND buttonWindow = HOST(HostGetItemWindow)(o, button);
    HWND textWindow = HOST(HostGetItemWindow)(o, text);
    ASSERT_TRUE(IsWindow(fieldWindow) && IsWindow(buttonWindow) && IsWindow(textWindow));

    DWORD mark = MervikMarkChanges(o);
    ASSERT_NE(0u, mark);
    // The new button is placed using the field as the position argument, and its window is later
    // expected right beside the field's.
    HITEM added = HOST(HostInsertItem)(o, contents, field, kind::PushButton);
    ASSERT_TRUE(HOST(HostSetItemText)(o, added, "pbAdded", 1));
    ASSERT_TRUE(HOST(HostSetItemProperty)(o, button, kind::Title, "&Send", 1));
    ASSERT_TRUE(HOST(HostDeleteItem)(o, text));
    DWORD items[8] = {};
    int how[8] = {};
    // Changes are listed in the order they happened. The codes as this test expects them: 2 for
    // the item added, 1 for the item changed, 3 for the item deleted.
    ASSERT_EQ(3, MervikChangedItems(o, mark, items, how, 8));
    EXPECT_EQ(added, items[0]);
    EXPECT_EQ(2, how[0]);
    EXPECT_EQ(button, items[1]);
    EXPECT_EQ(1, how[1]);
    EXPECT_EQ(text, items[2]);
    EXPECT_EQ(3, how[2]);
    // Refreshing reports three windows handled, one for each changed item.
    EXPECT_EQ(3, MervikRefreshDesignWindows(o, mark));

    EXPECT_EQ(fieldWindow, HOST(HostGetItemWindow)(o, field)); // untouched, not rebuilt
    HWND addedWindow = HOST(HostGetItemWindow)(o, added);
    ASSERT_TRUE(IsWindow(addedWindow));
    EXPECT_EQ(top, GetParent(addedWindow));
    // Next to the field's window among the form's children, as opening the form makes them.
    EXPECT_TRUE(GetWindow(addedWindow, GW_HWNDNEXT) == fieldWindow ||
                GetWindow(addedWindow, GW_HWNDPREV) == fieldWindow);
    // A push button that stays one takes its new title in place.
    EXPECT_EQ(buttonWindow, HOST(HostGetItemWindow)(o, button));
    char title[32] = {};
    GetWindowTextA(buttonWindow, title, sizeof title);
    EXPECT_STREQ("&Send", title);
    // The deleted text's window is gone.
    EXPECT_FALSE(IsWindow(textWindow));

    // The step is kept and then reverted. A second revert of the same mark is refused.
    ASSERT_TRUE(MervikKeepChanges(o, mark, TRUE));
    ASSERT_TRUE(MervikRevertChanges(o, mark));
    EXPECT_FALSE(MervikRevertChanges(o, mark));
    EXPECT_EQ(fieldWindow, HOST(HostGetItemWindow)(o, field));
    EXPECT_FALSE(IsWindow(addedWindow));
    // After the revert the added item is gone, so its kind reads 0. The text is back with a new
    // live window, and the button has its fixture title again.
    EXPECT_EQ(0, HOST(HostGetItemKind)(o, added));
    EXPECT_TRUE(IsWindow(HOST(HostGetItemWindow)(o, text)));
    GetWindowTextA(HOST(HostGetItemWindow)(o, button), title, sizeof title);
    EXPECT_STREQ("&Invoke", title);
}

// A field renamed where nobody can see it shows its new name once it comes into view, and
// whenever the library hands its window out.
TEST_F(DesignWindowsOfFixture, ARenamedFieldOutOfSightShowsItsNewNameWhenSeen) {
    // The form is shown at 400 by 300 pixels so that a field can be placed outside the visible
    // client area.
    ShowWindow(top, SW_SHOWNOACTIVATE);
    SetWindowPos(top, nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateWindow(top);
    HITEM field = HOST(HostFindNamedChild)(o, form, kind::Contents, "dfCustNo");
    HWND fieldWindow = HOST(HostGetItemWindow)(o, field);
    ASSERT_TRUE(IsWindow(fieldWindow));
    auto shown = [&] {
        char title[32] = {};
        GetWindowTextA(fieldWindow, title, sizeof title);
        return std::string(title);
    };
    // One step is: mark, move the field's left edge, rename it, refresh, keep. Only the field
    // changes, so the refresh reports exactly one window.
    auto step = [&](const char* left, const char* name) {
        DWORD mark = MervikMarkChanges(o);
        ASSERT_NE(0u, mark);
        ASSERT_TRUE(HOST(HostSetItemProperty)(o, field, kind::Left, left, 1));
        ASSERT_TRUE(HOST(HostSetItemText)(o, field, name, 1));
        EXPECT_EQ(1, MervikRefreshDesignWindows(o, mark));
        ASSERT_TRUE(MervikKeepChanges(o, mark, TRUE));
    };

    // Moved past the form's right edge and renamed: it cannot show, its old title stays.
    step("5\"", "dfCustomer");
    // At 96 DPI, 5 inches is 480 pixels, past the 400-pixel-wide form, so the window's title still
    // shows the old name.
    EXPECT_EQ("dfCustNo", shown());
    // The form widened so that the field shows: painted, it has its new name.
    SetWindowPos(top, nullptr, 0, 0, 800, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateWindow(top);
    EXPECT_EQ("dfCustomer", shown());

    // Out of sight again, renamed again: handed out by the library, it shows the new name.
    SetWindowPos(top, nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    step("5\"", "dfClient");
    // Handing the window out is enough to update its title while it is out of sight.
    EXPECT_EQ(fieldWindow, HOST(HostGetItemWindow)(o, field));
    EXPECT_EQ("dfClient", shown());
    // Brought back into view by the outline, it takes the name it has then at once.
    step("0.1\"", "dfCustNo");
    EXPECT_EQ("dfCustNo", shown());
    // A form that clips its children out of what it paints would not give it later.
    SetWindowLongPtrA(top, GWL_STYLE, GetWindowLongPtrA(top, GWL_STYLE) | WS_CLIPCHILDREN);
    step("5\"", "dfClipped");
    EXPECT_EQ("dfClipped", shown());
}

// Every child window item of the demo's sample, nested container included, and the
// components' windows of the class their module registers once it is loaded.
TEST(DesignWindowsOfSample, ChildWindowsAndComponentClasses) {
    int line = 0;
    HOUTLINE o = MervikLoadOutlineFile((BinaryFolder() + "samples\\cics_form.outline").c_str(),
                                       &line, nullptr, 0);
    ASSERT_NE(0u, o) << "line " << line;
    HITEM form = MervikFindItemByName(o, "frmOrders");
    HWND top = MervikOpenDesignWindows(o, form);
    ASSERT_NE(nullptr, top);

    auto className = [&](const char* name) {
        char text[64] = {};
        GetClassNameA(HOST(HostGetItemWindow)(o, MervikFindItemByName(o, name)), text, sizeof text);
        return std::string(text);
    };
    for (const char* name : {"cicsCustInq", "cicsOrderTran", "dfCUSTNO", "dfNAME", "pbInvoke",
                             "pbCommit", "dfBALANCE", "pbAbort"}) {
        HITEM item = MervikFindItemByName(o, name);
        HWND w = HOST(HostGetItemWindow)(o, item);
        ASSERT_TRUE(IsWindow(w)) << name;
        EXPECT_EQ(item, HOST(HostGetWindowItem)(w)) << name;
        EXPECT_EQ(o, HOST(HostGetWindowOutline)(w)) << name;
        // For these windows, the window's value is the item handle itself.
        EXPECT_EQ(item, HOST(HostGetWindowValue)(w)) << name;
    }
    // The nested container's children sit in the container's window.
    HITEM nested = HOST(HostFindSubItem)(o, form, kind::NestedContainer, 1);
    HWND nestedWindow = HOST(HostGetItemWindow)(o, nested);
    ASSERT_TRUE(IsWindow(nestedWindow));
    // A child of the nested container has the container's window as its parent, and the
    // container's parent is the top window.
    EXPECT_EQ(nestedWindow,
              GetParent(HOST(HostGetItemWindow)(o, MervikFindItemByName(o, "pbAbort"))));
    EXPECT_EQ(top, GetParent(nestedWindow));

    WNDCLASSA wc;
    // If no component module has registered the class yet, the component's window uses the
    // fallback class. Loading the module registers the class, and a rebuild then gives the window
    // that class.
    if (!GetClassInfoA(nullptr, "ZCicsDataSource", &wc)) {
        EXPECT_EQ("MervikDesignWindow", className("cicsCustInq"));
        HMODULE korval = LoadLibraryA(KorvalPath().c_str());
        ASSERT_NE(nullptr, korval);
        HOST(HostRebuildItemWindow)(o, MervikFindItemByName(o, "cicsCustInq"));
        EXPECT_EQ("ZCicsDataSource", className("cicsCustInq"));
        // The outline is closed before the module is freed, so windows of the module's class are
        // destroyed while its code is still loaded.
        HOST(HostCloseOutline)(o);
        FreeLibrary(korval);
    } else {
        // Once the class is already registered in the process, the component's window has it
        // straight away.
        EXPECT_EQ("ZCicsDataSource", className("cicsCustInq"));
        HOST(HostCloseOutline)(o);
    }
    EXPECT_FALSE(IsWindow(top));
}

} // namespace
