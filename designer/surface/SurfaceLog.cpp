/*
 * Shows the session's output in a read-only multiline edit. Capture routes stdout and stderr
 * through two StreamTees. Sync drains both into the edit, standard output's bytes first, and Add
 * appends a line of the surface's own. Append turns line ends into CR LF and Text turns them back
 * to LF. Release syncs one last time, then stops the tees.
 */
#include "SurfaceLog.h"

void SurfaceLog::Create(HWND parent, int id) {
    edit_ = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                ES_AUTOVSCROLL,
                            0, 0, 10, 10, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleA(nullptr), nullptr);
    // A multiline edit holds 30000 characters unless told otherwise: one `print` of a
    // large outline is more.
    SendMessageA(edit_, EM_SETLIMITTEXT, 0, 0);
}

bool SurfaceLog::Capture() {
    if (!out_.Start(1, stdout))
        return false;
    // When stderr cannot be copied, stdout is restored too, so Capture leaves both streams copied
    // or neither.
    if (!err_.Start(2, stderr)) {
        out_.Stop();
        return false;
    }
    return true;
}

void SurfaceLog::Sync() {
    if (!Capturing())
        return;
    std::string text = out_.Take();
    // Within one Sync, all of standard output comes before all of standard error, whatever order
    // they were written in.
    text += err_.Take();
    if (!text.empty())
        Append(text);
}

void SurfaceLog::Add(const std::string& line) {
    Append(line + "\n");
}

void SurfaceLog::Append(const std::string& text) {
    // The edit breaks lines at CR LF only; the streams may hold either.
    std::string shown;
    shown.reserve(text.size() + text.size() / 16);
    // Every CR is dropped and every LF gets one: "a\r\nb\n" becomes "a\r\nb\r\n".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r')
            continue;
        if (text[i] == '\n')
            shown += '\r';
        shown += text[i];
    }
    // Moving the caret to the end and replacing the empty selection appends without resetting the
    // whole text.
    int end = GetWindowTextLengthA(edit_);
    SendMessageA(edit_, EM_SETSEL, end, end);
    SendMessageA(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
}

std::string SurfaceLog::Text() const {
    int length = GetWindowTextLengthA(edit_);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(edit_, &text[0], length + 1);
    text.resize(static_cast<std::size_t>(length));
    std::string lines;
    for (char c : text)
        if (c != '\r')
            lines += c;
    return lines;
}

void SurfaceLog::Release() {
    // The final Sync picks up what was written since the last one before the streams go back.
    Sync();
    err_.Stop();
    out_.Stop();
}
