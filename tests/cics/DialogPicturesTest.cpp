// Both property dialogs as they open on the screen, filled with a sample
// service: drawn in the module's grey, every control inside the dialog and
// every text whole.  Each picture is written as a PNG file into the current
// folder (tools/screenshots puts them beside the README).
#include <string>
#include <vector>

#include "ProgramServiceDlg.h"
#include "ServiceDialogFixture.h"
#include "TransactionServiceDlg.h"
#include "WindowPicture.h"

using cics::CProgramServiceDlg;
using cics::CTransactionServiceDlg;

namespace {

const COLORREF kModuleGrey = RGB(192, 192, 192);

class DialogPictures : public ServiceDialogFixture {
protected:
    // Looks at the open dialog; `empty` is a point of it, in dialog units,
    // where no control lies.
    void Look(DialogUser& u, const wchar_t* file, POINT empty) {
        HWND dialog = u.Dialog();
        RECT client;
        GetClientRect(dialog, &client);
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT))
            ExpectWhole(dialog, child, client);

        RECT spot = {empty.x, empty.y, empty.x, empty.y};
        MapDialogRect(dialog, &spot);
        POINT onScreen = {spot.left, spot.top};
        ClientToScreen(dialog, &onScreen);
        RECT frame;
        GetWindowRect(dialog, &frame);
        // A busy display may show the dialog a little later: look again a few times.
        WindowPicture picture;
        COLORREF face = CLR_INVALID;
        for (int look = 0; look < 10 && face != kModuleGrey; ++look) {
            picture = CaptureWindow(dialog);
            face = picture.At(onScreen.x - frame.left, onScreen.y - frame.top);
        }
        ASSERT_FALSE(picture.Empty());
        EXPECT_EQ(kModuleGrey, face) << "the dialog is drawn in the module's colours";
        EXPECT_TRUE(SavePng(picture, file));
    }

    // Inside the dialog's client area, and its text fits it on one line
    // (a check box's text beside its box).
    static void ExpectWhole(HWND dialog, HWND control, const RECT& client) {
        char text[128] = "";
        GetWindowTextA(control, text, sizeof text);
        SCOPED_TRACE(text);
        RECT rect;
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_TRUE(rect.left >= client.left && rect.top >= client.top &&
                    rect.right <= client.right && rect.bottom <= client.bottom);
        if (text[0] == '\0')
            return;
        HDC dc = GetDC(control);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
        RECT needed = {0, 0, 0, 0};
        DrawTextA(dc, text, -1, &needed, DT_CALCRECT | DT_SINGLELINE);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        LONG room = rect.right - rect.left;
        if ((GetWindowLongPtrA(control, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX &&
            IsCheckBox(control))
            room -= GetSystemMetrics(SM_CXMENUCHECK) + 4;
        EXPECT_LE(needed.right, room);
        EXPECT_LE(needed.bottom, rect.bottom - rect.top);
    }
    static bool IsCheckBox(HWND control) {
        char name[16] = "";
        GetClassNameA(control, name, sizeof name);
        return lstrcmpiA(name, "Button") == 0;
    }
};

TEST_F(DialogPictures, ProgramServiceDialog) {
    CProgramServiceDlg dialog(Host());
    dialog.m_strProgram = "ORDINQ01";
    dialog.m_strSystem = "CICSPROD";
    dialog.m_strTranId = "ORDQ";
    dialog.m_bLoginRequired = TRUE;
    dialog.m_strJoinTran = "cicsOrderTran";
    for (const char* name : {"cicsPayTran", "cicsOrderTran"})
        dialog.m_transactionNames.AddTail(name);
    DialogUser user([&](DialogUser& u) {
        Look(u, L"program_service_dialog.png", POINT{210, 50});
        u.PressCancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(user.Played());
}

TEST_F(DialogPictures, TransactionServiceDialog) {
    CTransactionServiceDlg dialog(Host());
    dialog.m_bAsync = TRUE;
    DialogUser user([&](DialogUser& u) {
        Look(u, L"transaction_service_dialog.png", POINT{220, 45});
        u.PressCancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(user.Played());
}

} // namespace
