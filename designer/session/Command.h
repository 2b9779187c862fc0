// The designer's commands: one line of a script, of the command line or of the
// prompt, read into its parts by its verb's row (Verbs.h).  Reading checks the form
// only; whether the named items exist is the session's business.
#pragma once

#include <string>
#include <vector>

#include "Verbs.h"

struct Command {
    std::string verb; // open, place, properties, wire, rename, ... ; answers: set, check, ...
    std::string kind; // place: the item kind; wire: "command" or "item"; screenshot: "dialog" or ""
    std::string name; // the item acted on; probe: the module; call: the entry
    std::string target; // place: the window; wire: the source; rename: the new name;
                        // probe: the component; call: the item
    std::string value;  // wire: the command or data item; set, pick: the text; place: DSITEMS;
                        // save, screenshot, items, open: the file
    std::vector<std::string> names; // items: the entries whose data items are inputs
    int control = 0;    // answers: the dialog control's id
    bool preview = false;
    bool force = false; // save --force: overwrite a file changed on disk since;
                        // open --discard: drop the changes not saved
    bool hasPosition = false;
    double x = 0, y = 0;          // place: the position in outline units (inches)
    int line = 0;                 // where it was read: script line or argument number
    std::string text;             // as written
    unsigned effect = 0;          // VerbEffect flags, as its verb's row and its reading set them
    std::vector<Command> answers; // properties: the dialog answers that follow it

    // Answers a dialog opened by the command before them (set, check, ..., ok, cancel).
    bool IsAnswer() const { return (effect & kAnswersDialog) != 0; }
    // Ends a dialog (ok, cancel).
    bool EndsDialog() const { return (effect & kEndsDialog) != 0; }
    // Opens a dialog: the answers that follow belong to it (properties).
    bool OpensDialog() const { return (effect & kOpensDialog) != 0; }
    // Changes the outline when it succeeds.
    bool Changes() const { return (effect & kChangesOutline) != 0; }
};

// Reads one line; false with the reason when it is no command.
bool ParseCommand(const std::string& line, Command& command, std::string& error);

// A blank line or a comment (# first).
bool IsBlankOrComment(const std::string& line);

// Reads a sequence of lines (a script, the command-line commands): dialog answers are
// gathered under the command that opens the dialog before them.  False with the line
// number and reason of the first line that is malformed or out of place; nothing is run
// then.
bool ReadCommands(const std::vector<std::string>& lines, std::vector<Command>& commands,
                  int& errorLine, std::string& error);

// A name the outline can hold for an item: a letter or '_' first, then letters, digits
// or '_', at most 64 characters.
bool IsItemName(const std::string& name);
