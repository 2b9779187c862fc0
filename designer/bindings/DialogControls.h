// The controls of a dialog as a person answering it needs them: the id an answer names,
// what kind of control it is and its caption (a field's or list's label beside it).  Read
// from the dialogs a module carries as resources, or from a dialog open on the screen.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct ControlFacts {
    int id = 0;
    std::string className; // a window class name, or "#128"... for the predefined ones
    std::string text;
    DWORD style = 0;
    RECT rect = {}; // in any units, the same for every control of the dialog
};

struct DialogFacts {
    std::string caption;
    std::vector<ControlFacts> controls;
};

// "field", "check box", "list", "typed or picked list", "button", or "" for a label.
std::string ControlKind(const std::string& className, DWORD style);

// One line per control an answer can name: "  1001  field  Program Name".
std::string DescribeControls(const DialogFacts& dialog, const char* indent);

// The dialogs in the module's resources, in the order the module lists them.
std::vector<DialogFacts> ModuleDialogs(HMODULE module);

// The dialog on the screen, read through its child windows.
DialogFacts LiveDialog(HWND dialog);
