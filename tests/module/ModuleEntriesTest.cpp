// KORVAL11.DLL loaded as the host loads it: LoadLibraryA, entries by ordinal.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <vector>

#include "KToolPalette.h"
#include "KorvalExports.h"
#include "TestPaths.h"

namespace {

// Name of the window class the module registers when loaded and removes when unloaded.
const char kClass[] = "ZCicsDataSource";

class LoadedModule : public ::testing::Test {
protected:
    // Each test loads the module itself and frees it in TearDown, so no state carries over between
    // tests.
    void SetUp() override {
        m_module = LoadLibraryA(KorvalPath().c_str());
        ASSERT_NE(nullptr, m_module) << "error " << GetLastError();
    }
    void TearDown() override {
        if (m_module)
            FreeLibrary(m_module);
    }
    // Looks an export up by ordinal as the host does; a missing one fails the test but still
    // returns null, which each caller checks before calling.
    template <class Pfn>
    Pfn Entry(KorvalOrdinal ordinal) {
        FARPROC proc = GetProcAddress(m_module, MAKEINTRESOURCEA(ordinal));
        EXPECT_NE(nullptr, proc) << "ordinal " << ordinal;
        // FARPROC goes through void* to the typed pointer the caller names, so the caller must
        // name the export's real type.
        return reinterpret_cast<Pfn>(reinterpret_cast<void*>(proc));
    }
    HMODULE m_module = nullptr;
};

TEST(ModuleLifetime, WindowClassIsRegisteredWhileLoadedAndNotAfter) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    // The class must not exist before the load, so what is found afterwards is the module's.
    ASSERT_FALSE(GetClassInfoExA(nullptr, kClass, &wc));

    HMODULE module = LoadLibraryA(KorvalPath().c_str());
    ASSERT_NE(nullptr, module);
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), kClass, &wc))
        << "a global class is found whatever instance asks";
    // Exactly CS_GLOBALCLASS and CS_DBLCLKS, checked by name and by value; no other style bit may
    // be set.
    EXPECT_EQ(UINT(CS_GLOBALCLASS | CS_DBLCLKS), wc.style);
    EXPECT_EQ(0x4008u, wc.style);
    // The window procedure is the module's export at ordinal 1.
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(1))),
              reinterpret_cast<void*>(wc.lpfnWndProc));
    // The class registers no extra bytes, icon, cursor, background brush or menu.
    EXPECT_EQ(0, wc.cbClsExtra);
    EXPECT_EQ(0, wc.cbWndExtra);
    EXPECT_EQ(nullptr, wc.hIcon);
    EXPECT_EQ(nullptr, wc.hCursor);
    EXPECT_EQ(nullptr, wc.hbrBackground);
    EXPECT_EQ(nullptr, wc.lpszMenuName);

    ASSERT_TRUE(FreeLibrary(module));
    // After FreeLibrary the module is out of the process and the class is gone for any instance
    // that asks.
    EXPECT_EQ(nullptr, GetModuleHandleA("KORVAL11.DLL"));
    EXPECT_FALSE(GetClassInfoExA(nullptr, kClass, &wc));
    EXPECT_FALSE(GetClassInfoExA(GetModuleHandleA(nullptr), kClass, &wc));
}

TEST(ModuleLifetime, LoadsAndUnloadsRepeatedly) {
    // Three rounds: each load registers the class again after the last unload removed it.
    for (int i = 0; i < 3; ++i) {
        HMODULE module = LoadLibraryA(KorvalPath().c_str());
        ASSERT_NE(nullptr, module);
        WNDCLASSA wc;
        EXPECT_TRUE(GetClassInfoA(nullptr, kClass, &wc));
        ASSERT_TRUE(FreeLibrary(module));
    }
}

TEST(ModuleLifetime, LoadsWhenTheClassCannotBeRegisteredAndStillUnregistersAtUnload) {
    // A global class of the same name, registered first by someone else,
    // makes the module's registration fail.
    WNDCLASSA other = {};
    // CS_GLOBALCLASS makes this class clash with the module's global class of the same name.
    other.style = CS_GLOBALCLASS;
    other.lpfnWndProc = DefWindowProcA;
    other.hInstance = GetModuleHandleA(nullptr);
    other.lpszClassName = kClass;
    ASSERT_NE(0, RegisterClassA(&other));

    HMODULE module = LoadLibraryA(KorvalPath().c_str());
    ASSERT_NE(nullptr, module) << "a refused registration does not refuse the load";
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), kClass, &wc));
    // The class found is still the test's, with DefWindowProcA, so the module did not replace it.
    EXPECT_EQ(reinterpret_cast<void*>(DefWindowProcA), reinterpret_cast<void*>(wc.lpfnWndProc));
    ASSERT_TRUE(FreeLibrary(module));

    // Unloading unregisters the class by name whether or not the module's own
    // registration succeeded; the global class of that name is gone.
    EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), kClass, &wc));
    // Removes the class in case unloading left it, so later tests in the process start without it;
    // the result is not checked.
    UnregisterClassA(kClass, GetModuleHandleA(nullptr));
}

TEST_F(LoadedModule, CommandItemWritesTheTextAndItsZeroAndNothingBeyond) {
    auto commandItem = Entry<PFN_NWinPropGetCommandItem>(ORD_NWinPropGetCommandItem);
    ASSERT_NE(nullptr, commandItem);
    // The other three arguments run from all zeros to all bits set; the answer must not depend on
    // them.
    const DWORD others[][3] = {{0, 0, 0}, {1, 2, 3}, {0xFFFFFFFF, 0x80000000, 0xDEADBEEF}};
    for (const auto& o : others) {
        char buffer[32];
        std::memset(buffer, 0x5A, sizeof buffer);
        EXPECT_EQ(12, commandItem(o[0], o[1], buffer, o[2]));
        EXPECT_EQ(0, std::memcmp(buffer, "ZarvoCICS...\0", 13));
        // The text is 12 characters plus its zero, 13 bytes; bytes 13 to 31 keep the 0x5A fill, so
        // nothing is written past the zero.
        for (size_t i = 13; i < sizeof buffer; ++i)
            ASSERT_EQ(0x5A, static_cast<unsigned char>(buffer[i])) << "byte " << i;
    }
    EXPECT_EQ(0, commandItem(1, 2, nullptr, 3)) << "a null buffer gets nothing";
}

TEST_F(LoadedModule, PaletteQueryAnswersGreenZeroAndTheSameBitmapEveryTime) {
    auto query = Entry<PFN_NWinClassPaletteQueryBitmapItem>(ORD_NWinClassPaletteQueryBitmapItem);
    ASSERT_NE(nullptr, query);
    HBITMAP first = nullptr;
    for (DWORD unused : {0u, 7u, 0xFFFFFFFFu}) {
        // Both outputs start with a value the entry would not write, so each must really be
        // written.
        COLORREF colour = 0x12345678;
        DWORD value = 0x12345678;
        HBITMAP bitmap = query(unused, &colour, &value);
        // COLORREF is 0x00BBGGRR, so 0x0000FF00 is pure green.
        EXPECT_EQ(0x0000FF00u, colour);
        EXPECT_EQ(0u, value);
        ASSERT_NE(nullptr, bitmap);
        if (first == nullptr)
            first = bitmap;
        // The same handle on every call, whatever the first argument, so the bitmap is not made
        // anew per call.
        EXPECT_EQ(first, bitmap);
    }
    BITMAP info = {};
    // GetObjectA returns the bytes it filled; a full BITMAP shows the handle is a live bitmap.
    ASSERT_EQ(int(sizeof info), GetObjectA(first, sizeof info, &info));
    EXPECT_EQ(17, info.bmWidth);
    EXPECT_EQ(16, info.bmHeight);
    // Null pointers are passed over; the bitmap is still answered.
    EXPECT_EQ(first, query(0, nullptr, nullptr));
}

TEST_F(LoadedModule, HelpAndPaletteCreateAndNotifyAnswerZero) {
    auto create = Entry<PFN_NWinClassPaletteCreate>(ORD_NWinClassPaletteCreate);
    auto notify = Entry<PFN_NWinClassPaletteNotify>(ORD_NWinClassPaletteNotify);
    auto help = Entry<PFN_NWinPropHelp>(ORD_NWinPropHelp);
    ASSERT_TRUE(create && notify && help);
    // Zero, one and all bits set must each get 0 from all three entries.
    const DWORD values[] = {0, 1, 0xFFFFFFFF};
    for (DWORD v : values) {
        EXPECT_EQ(0, create(v, v));
        EXPECT_EQ(0, notify(v, v, v, v));
        EXPECT_EQ(0, help(v, v, v, v));
    }
}

// The palette entries are the palette object's answers, call for call.
TEST_F(LoadedModule, PaletteEntriesAnswerWhatThePaletteObjectAnswers) {
    auto create = Entry<PFN_NWinClassPaletteCreate>(ORD_NWinClassPaletteCreate);
    auto notify = Entry<PFN_NWinClassPaletteNotify>(ORD_NWinClassPaletteNotify);
    auto query = Entry<PFN_NWinClassPaletteQueryBitmapItem>(ORD_NWinClassPaletteQueryBitmapItem);
    ASSERT_TRUE(create && notify && query);
    // A palette object made in the test; the exported entries must give what its methods give for
    // the same input.
    const CKToolPalette palette;
    HBITMAP bitmap = query(0, nullptr, nullptr);
    ASSERT_NE(nullptr, bitmap);
    for (DWORD v : {0u, 1u, 0x80000000u, 0xFFFFFFFFu}) {
        EXPECT_EQ(palette.Create(v, v), create(v, v)) << v;
        EXPECT_EQ(palette.Notify(v, v, v, v), notify(v, v, v, v)) << v;
        COLORREF colour[2] = {v, v};
        DWORD value[2] = {v, v};
        // The object's query takes the bitmap where the export takes an ignored number; both must
        // return the same handle and write the same colour and value.
        EXPECT_EQ(palette.QueryBitmapItem(bitmap, &colour[0], &value[0]),
                  query(v, &colour[1], &value[1]));
        EXPECT_EQ(colour[0], colour[1]) << v;
        EXPECT_EQ(value[0], value[1]) << v;
        // Whatever v was there before, the colour written is kTransparentColour.
        EXPECT_EQ(CKToolPalette::kTransparentColour, colour[1]);
    }
    // Either pointer may be missing: the other is still written.
    COLORREF colour = 1;
    DWORD value = 1;
    EXPECT_EQ(bitmap, query(0, &colour, nullptr));
    EXPECT_EQ(bitmap, query(0, nullptr, &value));
    EXPECT_EQ(palette.QueryBitmapItem(bitmap, nullptr, nullptr), query(0, nullptr, nullptr));
    // colour was written by the call given only &colour, and value by the one given only &value.
    EXPECT_EQ(0x0000FF00u, colour);
    EXPECT_EQ(0u, value);
}

// Thread body for the idle entry; returning 7 afterwards lets the exit code prove the entry
// returned and the thread was not ended another way.
DWORD WINAPI RunIdle(void* entry) {
    reinterpret_cast<PFN_ProcessDllIdle>(entry)();
    return 7;
}

TEST_F(LoadedModule, MessageFilterAndIdleReturnAndNothingIsClaimed) {
    auto filter = Entry<PFN_FilterDllMsg>(ORD_FilterDllMsg);
    auto idle = Entry<PFN_ProcessDllIdle>(ORD_ProcessDllIdle);
    ASSERT_TRUE(filter && idle);
    MSG msg = {};
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_TAB;
    // No message is claimed, not even a tab key-down, and a null message also gets false.
    EXPECT_FALSE(filter(&msg));
    EXPECT_FALSE(filter(nullptr));
    // The idle loop ends by itself (the framework's handler wants two passes),
    // each time it is called.
    for (int call = 0; call < 2; ++call) {
        // Run on a thread so an idle loop that never ends costs a ten-second wait and a failure
        // rather than a hung run.
        HANDLE thread = CreateThread(nullptr, 0, RunIdle, reinterpret_cast<void*>(idle), 0, nullptr);
        ASSERT_NE(nullptr, thread);
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 10000)) << "call " << call;
        DWORD code = 0;
        EXPECT_TRUE(GetExitCodeThread(thread, &code));
        EXPECT_EQ(7u, code) << "idle returned";
        CloseHandle(thread);
    }
}

// A window of the component class, as the host creates it with its own instance.
class ComponentWindow : public LoadedModule {
protected:
    // Loads the module first, since the class exists only while it is loaded.
    void SetUp() override {
        LoadedModule::SetUp();
        // The host's own instance is passed, which finds the class only because it is global; the
        // window is visible so its pixels can be read back.
        m_window = CreateWindowExA(0, kClass, "cics1", WS_POPUP | WS_VISIBLE, 10, 10, 64, 48,
                                   nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, m_window);
    }
    void TearDown() override {
        if (m_window)
            DestroyWindow(m_window);
        LoadedModule::TearDown();
    }
    HWND m_window = nullptr;
};

// The icon as DrawIcon draws it, for comparison with the window's pixels.
std::vector<COLORREF> DrawnIcon(HICON icon) {
    // Draws into a 32 x 32 bitmap compatible with the screen, so its pixels compare directly with
    // those read from the window.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
    HGDIOBJ old = SelectObject(memory, bitmap);
    DrawIcon(memory, 0, 0, icon);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pixels.push_back(GetPixel(memory, x, y));
    // The old bitmap is selected back before the new one is deleted, since GDI does not delete an
    // object still selected into a DC.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

TEST_F(ComponentWindow, PaintShowsTheIconAtTheTopLeftCorner) {
    // Icon resource 132 is read from the module itself.
    HICON icon = LoadIconA(m_module, MAKEINTRESOURCEA(132));
    ASSERT_NE(nullptr, icon);
    std::vector<COLORREF> expected = DrawnIcon(icon);

    // FALSE requests no erase, so only WM_PAINT draws the client area.
    InvalidateRect(m_window, nullptr, FALSE);
    UpdateWindow(m_window); // sends WM_PAINT
    EXPECT_FALSE(GetUpdateRect(m_window, nullptr, FALSE)) << "the paint validated the window";

    HDC dc = GetDC(m_window);
    int differing = 0;
    // All 1024 pixels of the corner are compared; a single differing one fails the test.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (GetPixel(dc, x, y) != expected[y * 32 + x])
                ++differing;
    ReleaseDC(m_window, dc);
    EXPECT_EQ(0, differing) << "pixels of the 32 x 32 corner unlike the icon";
    // The icon has more than one colour, so a blank or solid corner cannot pass.
    EXPECT_NE(expected.front(), expected[16 * 32 + 16]);
}

TEST_F(ComponentWindow, EveryOtherMessageGetsTheDefaultAnswer) {
    // Called directly through its export, with no message loop, so each answer can be set beside
    // DefWindowProcA's for the same window and arguments.
    auto proc = Entry<PFN_CicsDSWndProc>(ORD_CicsDSWndProc);
    ASSERT_NE(nullptr, proc);
    char buffer[32];
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } cases[] = {
        {WM_NCHITTEST, 0, MAKELPARAM(20, 20)},   // client area: HTCLIENT
        {WM_NCHITTEST, 0, MAKELPARAM(500, 500)}, // outside: HTNOWHERE
        {WM_GETTEXTLENGTH, 0, 0},
        {WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)},
        {WM_GETDLGCODE, 0, 0},
        {WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
        {WM_LBUTTONDBLCLK, 0, 0},
        {WM_ERASEBKGND, 0, 0},
        {WM_USER + 7, 1, 2},
    };
    for (const auto& c : cases) {
        // The default answer is taken first on the same window with the same arguments.
        LRESULT expected = DefWindowProcA(m_window, c.message, c.wParam, c.lParam);
        EXPECT_EQ(expected, proc(m_window, c.message, c.wParam, c.lParam))
            << "message 0x" << std::hex << c.message;
    }
    // 5 is the length of "cics1", the title given at creation, which is copied into buffer.
    EXPECT_EQ(5, proc(m_window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_STREQ("cics1", buffer);
    // WM_SETTEXT is passed on too, and the new title reads back through GetWindowTextA.
    EXPECT_TRUE(proc(m_window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("cics2")));
    GetWindowTextA(m_window, buffer, sizeof buffer);
    EXPECT_STREQ("cics2", buffer);
}

} // namespace
