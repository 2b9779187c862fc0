/*
 * Runs F2's rename dialog. AskRename passes a Box of pointers to the session, the name and the two
 * out-strings as the init parameter of RunModalBox. DialogProc stores it in DWLP_USER on
 * WM_INITDIALOG, and Fill lays the controls out top to bottom. Update asks the session for a
 * preview after every change to the name and enables OK only when that preview succeeds. On OK the
 * typed name is copied out, and preview holds the last successful preview text.
 */
#include "RenameBox.h"

#include <cstring>

#include "ModalBox.h"

namespace {

// The preview's id follows the name's: 301.
enum { kNameId = 300, kPreviewId };
constexpr int kMargin = 8;
constexpr int kLabelHeight = 16;
constexpr int kFieldHeight = 22;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;

// Lives on AskRename's stack for the whole modal run; every pointer is to the caller's objects.
struct Box {
    const DesignSession* session;
    const std::string* name;
    std::string* newName;
    std::string* preview;
    HFONT fixed;
};

std::string Typed(HWND field) {
    int length = GetWindowTextLengthA(field);
    // One extra byte for the terminator; the resize to strlen trims to what GetWindowTextA
    // actually copied.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(field, &text[0], length + 1);
    text.resize(std::strlen(text.c_str()));
    return text;
}

// The preview for the name typed so far, or why the session would refuse it; OK only
// for a name it takes.
void Update(HWND dialog, const Box& box) {
    std::string typed = Typed(GetDlgItem(dialog, kNameId));
    std::string text;
    bool takes = false;
    // A throw means refusal: a CommandError is shown as the session's reason, any other exception
    // as a failed preview, and both disable OK.
    try {
        text = box.session->RenamePreviewOf(*box.name, typed);
        takes = true;
    } catch (const CommandError& error) {
        text = std::string("not renamed: ") + error.what();
    } catch (const std::exception& error) {
        text = std::string("no preview: ") + error.what();
    }
    *box.preview = takes ? text : std::string();
    std::string shown;
    // The edit breaks lines only at CR LF: "a\nb" is shown as "a\r\nb".
    for (char c : text)
        shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
    SetDlgItemTextA(dialog, kPreviewId, shown.c_str());
    EnableWindow(GetDlgItem(dialog, IDOK), takes);
}

void Fill(HWND dialog, const Box& box) {
    SetWindowTextA(dialog, ("Rename " + *box.name).c_str());
    RECT client;
    GetClientRect(dialog, &client);
    int width = client.right - 2 * kMargin;
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    int y = kMargin;
    BoxControl(dialog, "STATIC", ("New name for " + *box.name + ":").c_str(), 0, 0, kMargin, y,
               width, kLabelHeight, -1, font);
    y += kLabelHeight;
    HWND field = BoxControl(dialog, "EDIT", box.name->c_str(), WS_TABSTOP | ES_AUTOHSCROLL,
                            WS_EX_CLIENTEDGE, kMargin, y, width, kFieldHeight, kNameId, font);
    // Caps the name at 64 characters.
    SendMessageA(field, EM_LIMITTEXT, 64, 0);
    y += kFieldHeight + kMargin;
    BoxControl(dialog, "STATIC", "What the rename changes:", 0, 0, kMargin, y, width, kLabelHeight,
               -1, font);
    y += kLabelHeight;
    // Buttons are anchored to the bottom; the preview fills the height between its label and the
    // buttons, less a margin.
    int buttonsTop = client.bottom - kMargin - kButtonHeight;
    BoxControl(dialog, "EDIT", "",
               WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL |
                   ES_AUTOVSCROLL,
               WS_EX_CLIENTEDGE, kMargin, y, width, buttonsTop - kMargin - y, kPreviewId,
               box.fixed != nullptr ? box.fixed : font);
    // OK sits at client.right - 176 and Cancel at client.right - 88, leaving an 8-pixel gap
    // between them.
    BoxControl(dialog, "BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
               client.right - 2 * (kMargin + kButtonWidth), buttonsTop, kButtonWidth, kButtonHeight,
               IDOK, font);
    BoxControl(dialog, "BUTTON", "Cancel", WS_TABSTOP, 0, client.right - kMargin - kButtonWidth,
               buttonsTop, kButtonWidth, kButtonHeight, IDCANCEL, font);
    // Runs before anything is typed, so the preview and OK's state match the old name from the
    // start.
    Update(dialog, box);
    SetFocus(field);
    SendMessageA(field, EM_SETSEL, 0, -1); // typing replaces the old name
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG stores it; the box != nullptr tests guard messages that arrive
    // earlier.
    auto box = reinterpret_cast<Box*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        Fill(dialog, *reinterpret_cast<Box*>(lParam));
        return FALSE; // the focus is on the name already
    case WM_COMMAND:
        if (LOWORD(wParam) == kNameId && HIWORD(wParam) == EN_CHANGE && box != nullptr) {
            Update(dialog, *box);
            return TRUE;
        }
        if (LOWORD(wParam) == IDOK && box != nullptr) {
            // The preview is checked anew against the current text before the name is accepted.
            Update(dialog, *box);
            if (!IsWindowEnabled(GetDlgItem(dialog, IDOK)))
                return TRUE; // Enter on a name the session refuses: the reason is shown
            *box->newName = Typed(GetDlgItem(dialog, kNameId));
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        // Any other command is handed to EndOnCancel, and its answer becomes the procedure's.
        return EndOnCancel(dialog, wParam) ? TRUE : FALSE;
    default:
        return FALSE;
    }
}

} // namespace

bool AskRename(HWND owner, const DesignSession& session, const std::string& name,
               std::string& newName, std::string& preview) {
    // The preview's columns line up in a font of fixed pitch.
    HFONT fixed = CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              FIXED_PITCH | FF_MODERN, "Courier New");
    // When CreateFontA fails, fixed is null and the preview control falls back to the dialog font.
    Box box = {&session, &name, &newName, &preview, fixed};
    // Passing the Box's address works because the box is modal and returns before box goes out of
    // scope.
    INT_PTR answer = RunModalBox(owner, 360, 200, DialogProc, reinterpret_cast<LPARAM>(&box));
    // Deleted only once the dialog is gone, since the preview control used the font until then.
    if (fixed != nullptr)
        DeleteObject(fixed);
    return answer == IDOK;
}
