// Both property dialogs as they open on the screen when the host asks the
// loaded module to edit a sample service: drawn in the grey the module sets
// when it is loaded, every control inside the dialog and every text whole.
// The dialogs are looked at from outside the module, as the host sees them.
// Each picture is written as a PNG file into the current folder
// (tools/screenshots puts them beside the README).
#include <string>
#include <vector>

#include "DialogFromOutside.h"
#include "KitFixture.h"
#include "KorvalEntries.h"
#include "WindowPicture.h"
#include "resource.h"

namespace {

const COLORREF kModuleGrey = RGB(192, 192, 192);

const char kSample[] =
    "Application Sample\n"
    "  FormWindow frmOrders\n"
    "    Contents\n"
    "      CustomControl cicsPayTran\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "        @\"TRANSACTION\" \"YES\\0\"\n"
    "        @\"ASYNC\" \"YES\\0\"\n"
    "      CustomControl cicsOrderTran\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "        @\"TRANSACTION\" \"YES\\0\"\n"
    "      CustomControl cicsOrders\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "        @\"PROGRAM\" \"ORDINQ01\\0\"\n"
    "        @\"SYSTEM\" \"CICSPROD\\0\"\n"
    "        @\"TRANID\" \"ORDQ\\0\"\n"
    "        @\"LOGINREQUIRED\" \"YES\\0\"\n"
    "        @\"JOINTRAN\" \"cicsOrderTran\\0\"\n"
    "        MessageActions\n";

// What was seen of one dialog, gathered on the looking thread and judged
// by the test once the module's call has returned.
struct Sight {
    COLORREF face = CLR_INVALID;
    bool pictured = false;
    bool saved = false;
    std::vector<std::string> faults;
};

// Inside the dialog's client area, and its text fits it on one line (a check
// box's text beside its box).
void LookAtControl(HWND dialog, HWND control, const RECT& client, Sight& sight) {
    char text[128] = "";
    GetWindowTextA(control, text, sizeof text);
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    if (!(rect.left >= client.left && rect.top >= client.top && rect.right <= client.right &&
          rect.bottom <= client.bottom))
        sight.faults.push_back(std::string("outside the dialog: ") + text);
    if (text[0] == '\0')
        return;
    HDC dc = GetDC(control);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    RECT needed = {0, 0, 0, 0};
    DrawTextA(dc, text, -1, &needed, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    char name[16] = "";
    GetClassNameA(control, name, sizeof name);
    LONG room = rect.right - rect.left;
    if ((GetWindowLongPtrA(control, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX &&
        lstrcmpiA(name, "Button") == 0)
        room -= GetSystemMetrics(SM_CXMENUCHECK) + 4;
    if (needed.right > room || needed.bottom > rect.bottom - rect.top)
        sight.faults.push_back(std::string("text cut: ") + text);
}

// `empty` is a point of the dialog, in dialog units, where no control lies.
void Look(HWND dialog, const wchar_t* file, POINT empty, Sight& sight) {
    RECT client;
    GetClientRect(dialog, &client);
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        LookAtControl(dialog, child, client, sight);

    RECT spot = {empty.x, empty.y, empty.x, empty.y};
    MapDialogRect(dialog, &spot);
    POINT onScreen = {spot.left, spot.top};
    ClientToScreen(dialog, &onScreen);
    RECT frame;
    GetWindowRect(dialog, &frame);
    // A busy display may show the dialog a little later: look again a few times.
    WindowPicture picture;
    for (int look = 0; look < 10 && sight.face != kModuleGrey; ++look) {
        picture = CaptureWindow(dialog);
        sight.face = picture.At(onScreen.x - frame.left, onScreen.y - frame.top);
    }
    sight.pictured = !picture.Empty();
    sight.saved = SavePng(picture, file);
}

class DialogPictures : public KitFixture {
protected:
    void SetUp() override {
        ASSERT_NE(nullptr, m_dll.module);
        KitFixture::SetUp();
        Load(kSample);
        m_host = CreateWindowExA(0, "STATIC", "Designer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                                 600, 400, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, m_host);
    }
    void TearDown() override {
        DestroyWindow(m_host);
        KitFixture::TearDown();
    }
    void Picture(const char* service, const wchar_t* file, POINT empty) {
        Sight sight;
        DialogFromOutside user(m_host, [&](HWND dialog) {
            Look(dialog, file, empty, sight);
            DialogFromOutside::Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(1, m_dll.editor(m_host, m_outline, Find(service)));
        ASSERT_TRUE(user.Played());
        for (const std::string& fault : sight.faults)
            ADD_FAILURE() << fault;
        ASSERT_TRUE(sight.pictured);
        EXPECT_EQ(kModuleGrey, sight.face) << "the dialog is drawn in the module's colours";
        EXPECT_TRUE(sight.saved);
    }

    KorvalEntries m_dll;
    HWND m_host = nullptr;
};

TEST_F(DialogPictures, ProgramServiceDialog) {
    Picture("cicsOrders", L"program_service_dialog.png", POINT{210, 50});
}

TEST_F(DialogPictures, TransactionServiceDialog) {
    Picture("cicsPayTran", L"transaction_service_dialog.png", POINT{220, 45});
}

} // namespace
