// The answers a person gives the module's dialog at the display, taken down as the script
// lines that give them again (set, check, uncheck, pick, then ok; or cancel), so that a
// command whose dialog a person answered replays from the journal or a saved session as
// one whose answers were written out.  The dialog runs modally on the thread that
// records: the moment OK or Cancel reaches it, before it reads its controls, the
// recorder reads them too.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "Command.h"

class DialogRecorder {
public:
    // Records the dialogs that owner owns, opened on this thread while it lives.
    explicit DialogRecorder(HWND owner);
    ~DialogRecorder();
    DialogRecorder(const DialogRecorder&) = delete;
    DialogRecorder& operator=(const DialogRecorder&) = delete;

    // The answers of the last OK or Cancel the dialog took; none when it never closed so.
    const std::vector<Command>& Answers() const { return answers_; }
    // The controls whose text no script line can hold (a '"' in it), or empty.
    const std::string& Unwritable() const { return unwritable_; }

private:
    static LRESULT CALLBACK SentHook(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PostedHook(int code, WPARAM wParam, LPARAM lParam);
    void Seen(HWND window, UINT message, WPARAM wParam);
    void Take(HWND dialog, bool ok);

    HWND owner_;
    HHOOK sent_ = nullptr;
    HHOOK posted_ = nullptr;
    DialogRecorder* outer_ = nullptr; // a recorder of an enclosing call, put back after
    std::vector<Command> answers_;
    std::string unwritable_;
};
