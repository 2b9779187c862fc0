// The question a person is asked before the outline they changed goes away (the window
// closes, another outline is opened): Save, Don't save or Cancel.
#pragma once

#include <windows.h>

#include <string>

enum class UnsavedAnswer { Save, DontSave, Cancel };

// Asks over owner whether to save file's changes before doing what (a text such as
// "closing").
UnsavedAnswer AskAboutUnsaved(HWND owner, const std::string& file, const std::string& doing);
