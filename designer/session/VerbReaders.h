// How the designer's verbs read the words after them into a command.  Each reader
// checks the form only (whether the named items exist is the session's business) and
// answers false when the words do not fit, with a reason, or none for the verb's usage.
#pragma once

#include <string>

#include "Command.h"

bool ReadOneName(const Words& words, Command& command, std::string& error); // open, properties
// open WINDOW, or open [--discard] FILE: a word that no item name can be is a file.
bool ReadOpen(const Words& words, Command& command, std::string& error);
bool ReadOneFile(const Words& words, Command& command, std::string& error); // script FILE
bool ReadSave(const Words& words, Command& command, std::string& error); // save [--force] FILE
bool ReadPlace(const Words& words, Command& command, std::string& error);
bool ReadWire(const Words& words, Command& command, std::string& error);
bool ReadItems(const Words& words, Command& command, std::string& error);
bool ReadMove(const Words& words, Command& command, std::string& error); // move NAME to X,Y
bool ReadRename(const Words& words, Command& command, std::string& error);
bool ReadScreenshot(const Words& words, Command& command, std::string& error);
bool ReadProbe(const Words& words, Command& command, std::string& error);
bool ReadHelp(const Words& words, Command& command, std::string& error); // help [COMMAND]
bool ReadCall(const Words& words, Command& command, std::string& error);
// set and pick: a dialog control's id and a text.
bool ReadControlText(const Words& words, Command& command, std::string& error);
// check and uncheck: a dialog control's id.
bool ReadControlOnly(const Words& words, Command& command, std::string& error);
