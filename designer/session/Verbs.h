// The designer's verbs, one row each: the verb, how it is written, how its arguments
// are read, what runs it and what it does to the outline and to a dialog.  Reading a
// command, the help and running a command all come from these rows, so a new command
// or gesture is a new row and no branch anywhere else.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Command;
class DesignSession;

// One word of a command line; a quoted word is taken as written, never as a keyword.
struct Word {
    std::string text;
    bool quoted;
};
using Words = std::vector<Word>;

// What a command does beyond printing, as flags (a reader may narrow them: a rename
// with --preview changes nothing, 'screenshot dialog' answers a dialog).
enum VerbEffect : unsigned {
    kChangesOutline = 1, // its outline is kept for diff and undo, and put back when it fails
    kOpensDialog = 2,    // the answers that follow it are gathered under it
    kAnswersDialog = 4,  // it belongs under the command that opened a dialog
    kEndsDialog = 8,     // the last answer to that dialog
    kJournaled = 16,     // changes the outline without a before-text of its own (undo):
                         // journaled when it succeeds
};

// A form of a verb in the help and what it does (lines apart by '\n').  An answer form
// is listed once, with the others, under the command that opens the dialog.
struct VerbForm {
    const char* form;
    const char* does;
    bool answer = false;
};

struct Verb {
    const char* name;
    unsigned effect;
    // The form a usage error quotes; none for a verb that takes no arguments.
    const char* usage;
    // Reads the words after the verb into the command: false when they do not fit, with
    // a reason in error or none for the usage.  None for a verb that takes no arguments.
    bool (*read)(const Words& words, Command& command, std::string& error);
    // Runs it in a session; none for an answer, which only a dialog takes.
    std::function<void(DesignSession&, const Command&)> run;
    std::vector<VerbForm> help;
};

// Every verb, in the order the help lists them.
const std::vector<Verb>& Verbs();
// The row of a verb, or null.
const Verb* FindVerb(const std::string& name);
// The commands and their forms, for help and --help.
std::string CommandHelp();
// One verb's forms, with the answers a dialog takes when it opens one.
std::string VerbHelp(const Verb& verb);
