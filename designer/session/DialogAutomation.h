// Plays a script's answers into a dialog that another part of the program opens, from
// outside that part, as UI automation drives another program's dialog: a thread of its
// own waits for the dialog window owned by a given window, then sets texts, ticks boxes,
// picks list entries, takes screenshots and clicks OK or Cancel, through window
// messages only.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Command.h"

class DialogAutomation {
public:
    struct Outcome {
        bool ok = false;
        bool dialogSeen = false;
        std::string message;          // why it failed
        std::vector<std::string> log; // what was done, one line each
    };

    // answers: set, check, uncheck, pick, screenshot dialog, then ok or cancel.
    DialogAutomation(HWND owner, std::vector<Command> answers);
    ~DialogAutomation();
    DialogAutomation(const DialogAutomation&) = delete;
    DialogAutomation& operator=(const DialogAutomation&) = delete;

    // Starts waiting for the dialog.
    void Start();
    // Called once the call that may open the dialog has returned: stops waiting, and the
    // outcome.  A dialog that never opened is a failure.
    Outcome Finish();

    // The visible dialog (window class #32770) owned by owner, or null.
    static HWND FindOwnedDialog(HWND owner);

private:
    void Run();
    bool Play(HWND dialog, const Command& answer);
    bool Close(HWND dialog, int button);
    bool Fail(const std::string& message);

    HWND owner_;
    std::vector<Command> answers_;
    std::thread thread_;
    std::atomic<bool> callReturned_{false};
    Outcome outcome_;
};
