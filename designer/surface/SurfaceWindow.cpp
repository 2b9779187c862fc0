#include "SurfaceWindow.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Command.h"
#include "CommandText.h"
#include "CopybookPreview.h"
#include "KindTable.h"
#include "PropertyKeys.h"
#include "SessionJournal.h"
#include "SurfaceUnits.h"
#include "UnsavedChanges.h"
#include "SurfaceMenu.h"
#include "WireMenu.h"

namespace {

constexpr char kClassName[] = "KorvalDesignSurface";
constexpr char kFormsClassName[] = "KorvalDesignForms";
constexpr int kPaletteWidth = 170;
constexpr int kOutlineWidth = 320;
constexpr int kLogHeight = 120;
constexpr int kCommandHeight = 24;
// Where the first design window sits in the form pane; each next one a caption lower.
constexpr int kFormMargin = 8;
enum { kOutlineId = 100, kLogId, kCommandId, kStatusId };
enum { kDataItemsFromCopybook = 1 };

std::string WindowText(HWND window) {
    int length = GetWindowTextLengthA(window);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(window, &text[0], length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The common dialog's choice of an existing file into path; false when cancelled.  The
// current folder stays where it was: the session's paths are the caller's.
bool AskFileToOpen(HWND owner, const char* filter, const char* title, char* path, DWORD pathSize) {
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = path;
    dialog.nMaxFile = pathSize;
    dialog.lpstrTitle = title;
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return GetOpenFileNameA(&dialog) != FALSE;
}

} // namespace

HWND SurfaceWindow::Create(const std::string& outlinePath, const KorvalBinding& korval) {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES |
                                                          ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);
    WNDCLASSA forms = wc;
    forms.lpfnWndProc = DefWindowProcA;
    forms.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    forms.lpszClassName = kFormsClassName;
    RegisterClassA(&forms);

    outlinePath_ = outlinePath;
    std::string title = "designer - " + outlinePath;
    window_ = CreateWindowExA(0, kClassName, title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              0, 0, 1000, 700, nullptr, nullptr, instance, this);
    if (window_ == nullptr)
        return nullptr;
    palette_.Create(window_, korval, 8, 8, kPaletteWidth - 16);
    forms_ = CreateWindowExA(WS_EX_CLIENTEDGE, kFormsClassName, "",
                             WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 10, 10, window_,
                             nullptr, instance, nullptr);
    outline_.Create(window_, kOutlineId);
    log_.Create(window_, kLogId);
    SetMenu(window_, CreateSurfaceMenu());
    commandLine_ = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                                   WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 10, 10, window_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCommandId)),
                                   instance, nullptr);
    status_ = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusId)), instance,
                              nullptr);
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (HWND control : {log_.Handle(), commandLine_, outline_.Handle()})
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    Layout();
    return window_;
}

LRESULT CALLBACK SurfaceWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto surface = reinterpret_cast<SurfaceWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (surface == nullptr || surface->window_ != window)
        return DefWindowProcA(window, message, wParam, lParam);
    return surface->Handle(message, wParam, lParam);
}

LRESULT SurfaceWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        Layout();
        return 0;
    case WM_NOTIFY: {
        auto header = reinterpret_cast<NMHDR*>(lParam);
        // Nodes opened, and whether a node has anything under it: the pane fills itself.
        if (session_ != nullptr && outline_.Notify(session_->View(), header))
            return 0;
        // A node picked in the outline pane selects its item on the surface as well.
        if (header->idFrom == kOutlineId && header->code == TVN_SELCHANGEDA && session_ != nullptr) {
            auto change = reinterpret_cast<NMTREEVIEWA*>(lParam);
            if (change->action != TVC_UNKNOWN) {
                HITEM item = outline_.ItemOf(change->itemNew.hItem);
                selected_ = item != 0 ? session_->View().Name(item) : std::string();
                Note("# selected " + (selected_.empty() ? std::string("nothing") : selected_));
                marks_.Mark(item != 0 ? session_->View().ItemWindow(item) : nullptr);
                ShowStatus();
            }
        }
        return 0;
    }
    case WM_COMMAND:
        // A menu's command comes without a control.
        if (lParam == 0 && HIWORD(wParam) == 0 && session_ != nullptr)
            MenuCommand(LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        if (MayLeave("closing"))
            DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(failed_ ? 1 : 0);
        return 0;
    default:
        return DefWindowProcA(window_, message, wParam, lParam);
    }
}

void SurfaceWindow::Layout() {
    if (forms_ == nullptr)
        return;
    SendMessageA(status_, WM_SIZE, 0, 0);
    RECT client, bar;
    GetClientRect(window_, &client);
    GetWindowRect(status_, &bar);
    int bottom = client.bottom - (bar.bottom - bar.top);
    int logTop = bottom - kCommandHeight - kLogHeight;
    int formsWidth = client.right - kPaletteWidth - kOutlineWidth;
    MoveWindow(forms_, kPaletteWidth, 0, formsWidth, logTop, TRUE);
    MoveWindow(outline_.Handle(), client.right - kOutlineWidth, 0, kOutlineWidth, logTop, TRUE);
    MoveWindow(log_.Handle(), 0, logTop, client.right, kLogHeight, TRUE);
    MoveWindow(commandLine_, 0, bottom - kCommandHeight, client.right, kCommandHeight, TRUE);
}

void SurfaceWindow::Note(const std::string& comment) {
    std::printf("%s\n", comment.c_str());
    std::fflush(stdout);
    if (log_.Capturing())
        log_.Sync();
    else
        log_.Add(comment);
}

int SurfaceWindow::Run(DesignSession& session, const CommandTiming& timing) {
    timing_.Start(window_, timing);
    session_ = &session;
    // The log shows what the session writes, as standard output and errors have it.
    log_.Capture();
    ShowWindow(window_, SW_SHOW);
    OpenForms();
    SetFocus(commandLine_);
    MSG message;
    int code = 0;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (TakeGesture(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (message.message == WM_QUIT)
        code = static_cast<int>(message.wParam);
    log_.Release();
    session_ = nullptr;
    return code;
}

void SurfaceWindow::OpenForms() {
    OutlineView view = session_->View();
    // Every top-level window of the outline opens for design, as a script's `open` does.
    for (HITEM item : view.Subtree(view.Root())) {
        HITEM parent = view.Parent(item);
        // The application's sections (its libraries, its declarations) have no name.
        if (parent != 0 && view.Kind(parent) == kind::Application && !view.Name(item).empty())
            RunCommand("open " + Quoted(view.Name(item)));
    }
    Refresh();
    UpdateWindow(window_);
    // Where the design windows now are on the screen, for whoever drives the window.
    RunCommand("windows");
}

bool SurfaceWindow::MayLeave(const std::string& doing) {
    if (session_ == nullptr || !session_->HasUnsavedChanges())
        return true;
    switch (AskAboutUnsaved(window_, outlinePath_, doing)) {
    case UnsavedAnswer::Save:
        return RunCommand("save " + Quoted(outlinePath_));
    case UnsavedAnswer::DontSave:
        Note("# " + outlinePath_ + ": changes not saved, dropped");
        return true;
    default:
        return false;
    }
}

void SurfaceWindow::OpenAnother() {
    bool unsaved = session_->HasUnsavedChanges();
    if (!MayLeave("opening another outline"))
        return;
    char path[4 * MAX_PATH] = "";
    if (!AskFileToOpen(window_, "Outlines (*.outline)\0*.outline\0All files\0*.*\0", "Open outline",
                       path, sizeof path))
        return;
    // Changes the person chose not to save (or saved just now) are no reason to refuse.
    bool discard = unsaved && session_->HasUnsavedChanges();
    RunCommand(std::string("open ") + (discard ? "--discard " : "") + Quoted(AsTyped(path)));
}

bool SurfaceWindow::RunCommand(const std::string& text) {
    if (!log_.Capturing())
        log_.Add("> " + text);
    std::printf("> %s\n", text.c_str());
    std::fflush(stdout);
    Command command;
    std::string error;
    bool done = ParseCommand(text, command, error) && session_->Execute(command, error);
    std::fflush(stdout);
    lastCommand_ = text;
    lastResult_ = done ? "done" : "failed: " + error;
    // A dialog the person answered: the answers under the command, so the log replays.
    for (const Command& answer : session_->PersonAnswers()) {
        if (!log_.Capturing())
            log_.Add(">   " + answer.text);
        std::printf(">   %s\n", answer.text.c_str());
    }
    std::fflush(stdout);
    if (!done) {
        failed_ = true;
        if (!log_.Capturing())
            log_.Add("  " + lastResult_);
        std::fprintf(stderr, "designer: %s: %s\n", text.c_str(), error.c_str());
        std::fflush(stderr);
    }
    // Another outline was opened: the title, Ctrl+S and the form pane follow it.
    bool another = done && session_->Path() != outlinePath_;
    if (another) {
        outlinePath_ = session_->Path();
        SetWindowTextA(window_, ("designer - " + outlinePath_).c_str());
        Deselect();
    }
    log_.Sync();
    Refresh();
    if (another)
        OpenForms();
    if (session_->QuitAsked())
        DestroyWindow(window_);
    timing_.Done(text);
    return done;
}

HITEM SurfaceWindow::TopLevelWindowOf(const OutlineView& view, HITEM item) const {
    for (HITEM up = item; up != 0; up = view.Parent(up)) {
        HITEM parent = view.Parent(up);
        if (parent != 0 && view.Kind(parent) == kind::Application)
            return up;
    }
    return 0;
}

void SurfaceWindow::Refresh() {
    OutlineView view = session_->View();
    // The library makes a form's design window a window of its own; the surface holds it
    // inside the form pane as a child with a caption.  As a child the library no longer
    // destroys it with its outline (an undo loads the outline anew), so a window in the
    // pane that is no form's now goes here.
    std::vector<HWND> forms;
    for (HITEM item : view.Subtree(view.Root())) {
        HITEM parent = view.Parent(item);
        if (parent != 0 && view.Kind(parent) == kind::Application)
            if (HWND form = view.ItemWindow(item))
                forms.push_back(form);
    }
    std::vector<HWND> stale;
    for (HWND child = GetWindow(forms_, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (std::find(forms.begin(), forms.end(), child) == forms.end())
            stale.push_back(child);
    for (HWND window : stale)
        DestroyWindow(window);
    constexpr LONG_PTR kFormStyle = WS_CHILD | WS_CAPTION | WS_CLIPSIBLINGS | WS_VISIBLE;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        HWND form = forms[i];
        LONG_PTR style = GetWindowLongPtrA(form, GWL_STYLE);
        LONG_PTR wanted = (style & ~static_cast<LONG_PTR>(WS_POPUP | WS_THICKFRAME |
                                                          WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                                                          WS_SYSMENU)) |
                          kFormStyle;
        if (style != wanted)
            SetWindowLongPtrA(form, GWL_STYLE, wanted);
        if (GetParent(form) != forms_)
            SetParent(form, forms_);
        int offset = kFormMargin + static_cast<int>(i) * GetSystemMetrics(SM_CYCAPTION);
        SetWindowPos(form, nullptr, offset, offset, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    }
    // Windows replaced by the command leave their pixels behind unless the pane repaints.
    RedrawWindow(forms_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    if (!selected_.empty() && view.FindByName(selected_) == 0)
        Deselect();
    outline_.Fill(view, selected_);
    // The commands rebuild the design windows: the marks go round the new one.
    marks_.Mark(selected_.empty() ? nullptr : view.ItemWindow(view.FindByName(selected_)));
    ShowStatus();
}

void SurfaceWindow::Select(const std::string& name) {
    selected_ = name;
    // A selection changes nothing: a comment in the log, which stays a script that replays.
    std::string comment = "# selected " + (name.empty() ? std::string("nothing") : name);
    Note(comment);
    outline_.Select(session_->View(), name);
    OutlineView view = session_->View();
    marks_.Mark(name.empty() ? nullptr : view.ItemWindow(view.FindByName(name)));
    ShowStatus();
    timing_.Done(comment);
}

void SurfaceWindow::Deselect() {
    if (selected_.empty())
        return;
    selected_.clear();
    Note("# selected nothing");
}

void SurfaceWindow::ShowStatus() {
    std::string text = (selected_.empty() ? "nothing selected" : "selected: " + selected_);
    if (!lastCommand_.empty())
        text += "    last: " + lastCommand_ + " (" + lastResult_ + ")";
    SendMessageA(status_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // What the tree itself has selected, not what it was asked to select: whoever drives
    // the surface reads from the log whether the pane follows the selection.
    HITEM item = outline_.Selected();
    std::string pane = item != 0 ? session_->View().Name(item) : std::string();
    if (pane != paneShown_) {
        paneShown_ = pane;
        Note("# pane: " + (pane.empty() ? std::string("nothing") : pane));
    }
}

void SurfaceWindow::Click(HWND window, POINT screen) {
    OutlineView view = session_->View();
    HITEM item = view.WindowItem(window);
    HITEM form = TopLevelWindowOf(view, item);
    const PaletteEntry* entry = palette_.Armed();
    if (entry == nullptr || form == 0) {
        // Selects it, and a drag may follow; the keys then go to the form pane.
        edits_.Press(*session_, window, screen);
        SetFocus(forms_);
        return;
    }
    // The point in the form's client area, in the outline's units.
    POINT at = screen;
    ScreenToClient(view.ItemWindow(form), &at);
    std::string name = NextFreeName(view, entry->prefix);
    palette_.Disarm();
    if (RunCommand(std::string("place ") + entry->kind + " " + name + " in " +
                   Quoted(view.Name(form)) + " at " + PixelsAsInches(at.x, false) + "," +
                   PixelsAsInches(at.y, true)))
        Select(name);
}

bool SurfaceWindow::TakeGesture(const MSG& message) {
    if (session_ == nullptr)
        return false;
    if (edits_.Mouse(*session_, message))
        return true;
    if (message.message == WM_LBUTTONDOWN && session_->View().WindowItem(message.hwnd) != 0) {
        POINT screen = {static_cast<short>(LOWORD(message.lParam)),
                        static_cast<short>(HIWORD(message.lParam))};
        ClientToScreen(message.hwnd, &screen);
        Click(message.hwnd, screen);
        return true;
    }
    if ((message.message == WM_RBUTTONDOWN || message.message == WM_RBUTTONUP) &&
        session_->View().WindowItem(message.hwnd) != 0) {
        // The menu opens when the button comes up, as the IDE's do.
        if (message.message == WM_RBUTTONUP) {
            POINT screen = {static_cast<short>(LOWORD(message.lParam)),
                            static_cast<short>(HIWORD(message.lParam))};
            ClientToScreen(message.hwnd, &screen);
            ContextMenu(message.hwnd, screen);
        }
        return true;
    }
    if (message.message != WM_KEYDOWN)
        return false;
    bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (message.hwnd == commandLine_ && message.wParam == VK_RETURN) {
        std::string text = WindowText(commandLine_);
        SetWindowTextA(commandLine_, "");
        // Quitting typed here is closing the window: changes not saved are asked about.
        Command typed;
        std::string error;
        bool quitting = ParseCommand(text, typed, error) &&
                        (typed.verb == "quit" || typed.verb == "exit");
        if (quitting && !MayLeave("quitting"))
            Note("# " + typed.text + ": cancelled, the designer stays");
        else if (!text.empty())
            RunCommand(text);
        return true;
    }
    // Arrows, Delete and F2 act on the selection while the form pane has the keyboard.
    if ((message.hwnd == forms_ || IsChild(forms_, message.hwnd)) &&
        edits_.Key(*session_, window_, selected_, message.wParam))
        return true;
    if (message.wParam == VK_ESCAPE) {
        palette_.Disarm();
        SetFocus(commandLine_);
        return true;
    }
    if (control && message.wParam == 'Z') {
        RunCommand("undo");
        return true;
    }
    if (control && message.wParam == 'S') {
        RunCommand("save " + Quoted(outlinePath_));
        return true;
    }
    if (control && message.wParam == 'O') {
        OpenAnother();
        return true;
    }
    return false;
}

void SurfaceWindow::ContextMenu(HWND window, POINT screen) {
    OutlineView view = session_->View();
    HITEM item = view.WindowItem(window);
    if (item != 0 && IsWireable(view, item)) {
        WireFromMenu(item, screen);
        return;
    }
    std::string flag;
    if (item == 0 || !view.NamedProperty(item, key::DataSource, flag) || flag != key::FlagOn)
        return;
    std::string name = view.Name(item);
    Select(name);
    // A Transaction Service has no data items: the entry is there, greyed.
    bool transaction = view.NamedProperty(item, key::Transaction, flag) && flag == key::FlagOn;
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr)
        return;
    AppendMenuA(menu, MF_STRING | (transaction ? MF_GRAYED : 0), kDataItemsFromCopybook,
                "&Data items from copybook...");
    SetForegroundWindow(window_);
    UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y, 0, window_,
        nullptr));
    DestroyMenu(menu);
    if (chosen == kDataItemsFromCopybook)
        DataItemsFromCopybook(name);
}

void SurfaceWindow::DataItemsFromCopybook(const std::string& source) {
    char path[4 * MAX_PATH] = "";
    std::string title = "Data items of " + source + " from copybook";
    if (!AskFileToOpen(window_,
                       "Copybooks (*.cpy;*.cbl;*.cob)\0*.cpy;*.cbl;*.cob\0All files\0*.*\0",
                       title.c_str(), path, sizeof path))
        return;
    std::string file = AsTyped(path);
    copybook::Reading reading;
    try {
        reading = session_->ReadItemsOf(source, file);
    } catch (const CommandError& error) {
        // Nothing runs: the log keeps the reason as a comment, the person sees it.
        Note("# items " + source + " from " + file + ": " + error.what());
        MessageBoxA(window_, error.what(), "Data items from copybook", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::vector<std::string> inputs;
    if (!PickInputs(window_, file, reading, inputs))
        return;
    std::string command = "items " + Quoted(source) + " from " + Quoted(file);
    for (std::size_t i = 0; i < inputs.size(); ++i)
        command += (i == 0 ? " in " : ",") + inputs[i];
    RunCommand(command);
}

void SurfaceWindow::WireFromMenu(HITEM item, POINT screen) {
    OutlineView view = session_->View();
    std::string name = view.Name(item);
    Select(name);
    WireChoice choice;
    if (!PickWiring(window_, *session_, item, TopLevelWindowOf(view, item), screen, choice))
        return;
    std::string command = "wire " + Quoted(name) + " to " + Quoted(choice.source) +
                          (choice.command ? " command " : " item ") + Quoted(choice.value);
    // The wiring gives the item its generated name: the selection follows it.
    if (RunCommand(command) && session_->View().Kind(item) != 0)
        Select(session_->View().Name(item));
}

// The File menu's entries: the session saved as a script, the log saved.
void SurfaceWindow::MenuCommand(int id) {
    if (id == kMenuSaveScript)
        SaveSessionAsScript();
    else if (id == kMenuSaveLog)
        SaveLog();
}

void SurfaceWindow::SaveSessionAsScript() {
    std::string path;
    // The session writes it: the same `script` command can be typed, or given a script.
    if (AskFileToWrite(window_, "Save session as script",
                       "Scripts (*.script)\0*.script\0All files\0*.*\0", "script", path))
        RunCommand("script " + Quoted(path));
}

void SurfaceWindow::SaveLog() {
    std::string path;
    if (!AskFileToWrite(window_, "Save log as", "Logs (*.log)\0*.log\0All files\0*.*\0", "log",
                        path))
        return;
    log_.Sync();
    std::string error;
    // A log is no command of the session: what happened is a note, so the log stays a script.
    if (WriteWholeFile(path, log_.Text(), error))
        Note("# log saved to " + path);
    else
        Note("# the log is not saved: " + error);
}
