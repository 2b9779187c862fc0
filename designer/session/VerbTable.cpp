// The rows of the designer's verbs.  A session's command functions are its own; this
// table is the one place besides the session that names them.
#include "Command.h"
#include "Session.h"
#include "VerbReaders.h"

// The rows are a static member of a struct declared only in this file, so other files reach them
// through Verbs and FindVerb.
struct VerbTable {
    static const std::vector<Verb> rows;
};

// Each row gives, in Verb's order, the name, effect flags, usage, reader, run and help forms. A
// row with no reader takes no words after the verb; a row with no run (set, check, uncheck, pick,
// ok, cancel) is a dialog answer flagged kAnswersDialog, and ok and cancel add kEndsDialog as the
// last answer. Forms marked true are answer forms, listed with those of the verb that opens the
// dialog, as properties does with kOpensDialog. undo is kJournaled rather than kChangesOutline,
// having no before-text of its own; exit runs the same Quit as quit but has no help forms.
const std::vector<Verb> VerbTable::rows = {
    {"open",
     0,
     "open WINDOW, or open [--discard] FILE",
     ReadOpen,
     &DesignSession::OpenForDesign,
     {{"open WINDOW", "open the design windows of a top-level window"},
      {"open FILE", "work on another outline file instead; refused while\n"
                    "this one has changes not saved"},
      {"open --discard FILE", "the same, dropping those changes"}}},
    {"windows",
     0,
     nullptr,
     nullptr,
     &DesignSession::ListWindows,
     {{"windows", "list the open design windows"}}},
    {"place",
     kChangesOutline,
     "place program-service|transaction-service|pushbutton|datafield NAME in WINDOW [at X,Y] "
     "[items DSITEMS]",
     ReadPlace,
     &DesignSession::Place,
     {{"place program-service|transaction-service NAME in WINDOW [at X,Y] [items DSITEMS]",
       "place a CICS component (X,Y in inches)"},
      {"place pushbutton|datafield NAME in WINDOW [at X,Y]", ""}}},
    {"properties",
     kChangesOutline | kOpensDialog,
     "properties NAME",
     ReadOneName,
     &DesignSession::Properties,
     {{"properties NAME", "edit a component in the module's dialog; answers\n"
                          "may follow, one a line, ended by ok or cancel:"}}},
    {"set", kAnswersDialog, "set ID TEXT", ReadControlText, nullptr, {{"set ID TEXT", "", true}}},
    {"check", kAnswersDialog, "check ID", ReadControlOnly, nullptr, {{"check ID", "", true}}},
    {"uncheck", kAnswersDialog, "uncheck ID", ReadControlOnly, nullptr, {{"uncheck ID", "", true}}},
    {"pick",
     kAnswersDialog,
     "pick ID TEXT",
     ReadControlText,
     nullptr,
     {{"pick ID TEXT", "", true}}},
    {"ok", kAnswersDialog | kEndsDialog, nullptr, nullptr, nullptr, {}},
    {"cancel", kAnswersDialog | kEndsDialog, nullptr, nullptr, nullptr, {}},
    {"wire",
     kChangesOutline,
     "wire BUTTON to SOURCE command COMMAND, or wire FIELD to SOURCE item ITEM",
     ReadWire,
     &DesignSession::Wire,
     {{"wire BUTTON to SOURCE command COMMAND", ""}, {"wire FIELD to SOURCE item ITEM", ""}}},
    {"items",
     kChangesOutline,
     "items NAME from FILE [in FIELD[,FIELD...]] [--preview]",
     ReadItems,
     &DesignSession::Items,
     {{"items NAME from FILE [in FIELD[,FIELD...]] [--preview]",
       "a program service's data items from a COBOL\n"
       "copybook; the fields named are inputs (--preview:\n"
       "show the items, change nothing)"}}},
    {"rename",
     kChangesOutline,
     "rename NAME NEWNAME [--preview]",
     ReadRename,
     &DesignSession::Rename,
     {{"rename NAME NEWNAME [--preview]", "rename an item (--preview: show what would change)"}}},
    {"move",
     kChangesOutline,
     "move NAME to X,Y",
     ReadMove,
     &DesignSession::Move,
     {{"move NAME to X,Y", "move a window on its form (X,Y in inches)"}}},
    {"delete",
     kChangesOutline,
     "delete NAME",
     ReadOneName,
     &DesignSession::Delete,
     {{"delete NAME", "delete an item with everything below it (not a form\n"
                      "or the application)"}}},
    {"print",
     0,
     nullptr,
     nullptr,
     &DesignSession::Print,
     {{"print", "the outline with its properties"}}},
    {"diff",
     0,
     nullptr,
     nullptr,
     &DesignSession::Diff,
     {{"diff", "what the last changing command changed"}}},
    {"undo",
     kJournaled,
     nullptr,
     nullptr,
     &DesignSession::Undo,
     {{"undo", "the outline as before the last changing command"}}},
    {"save",
     0,
     "save [--force] FILE",
     ReadSave,
     &DesignSession::Save,
     {{"save FILE", "save the outline; refused when FILE changed on\n"
                    "disk since this session loaded or saved it"},
      {"save --force FILE", "save it even so"}}},
    {"script",
     0,
     "script FILE",
     ReadOneFile,
     &DesignSession::WriteScript,
     {{"script FILE", "the commands that changed the outline since it was\n"
                      "opened, with their dialog answers, as a script that\n"
                      "--script replays onto the outline as opened"}}},
    {"recover",
     0,
     nullptr,
     nullptr,
     &DesignSession::Recover,
     {{"recover", "replay the journal left by a session that did\n"
                  "not end, then show the diff"}}},
    {"screenshot",
     0,
     "screenshot WINDOW|designer|dialog FILE.png",
     ReadScreenshot,
     &DesignSession::Screenshot,
     {{"screenshot WINDOW FILE.png", "a design window as a PNG image"},
      {"screenshot designer FILE.png", "the designer's own window (the design surface)"},
      {"screenshot dialog FILE.png", "", true}}},
    {"probe",
     0,
     "probe MODULE [for COMPONENT]",
     ReadProbe,
     &DesignSession::Probe,
     {{"probe MODULE [for COMPONENT]", "the data-source entries a module exports and its\n"
                                       "lists for a component"}}},
    {"call",
     kChangesOutline,
     "call ENTRY ITEM",
     ReadCall,
     &DesignSession::Call,
     {{"call ENTRY ITEM", "call DSEnumItems, DSEnumCommands, DSFormatCommander\n"
                          "or DSFormatVisualizer on an item"}}},
    {"help",
     0,
     "help [COMMAND]",
     ReadHelp,
     &DesignSession::Help,
     {{"help [COMMAND]", "the commands, or one of them (help properties: the\n"
                         "controls of the module's dialogs, by id)"}}},
    {"quit", 0, nullptr, nullptr, &DesignSession::Quit, {{"quit", ""}}},
    {"exit", 0, nullptr, nullptr, &DesignSession::Quit, {}},
};

// The rows by reference, in table order, which is the order the help lists them, so moving a row
// moves it in the help.
const std::vector<Verb>& Verbs() {
    return VerbTable::rows;
}

// Scans the rows in order, comparing the std::string with each row's C-string name exactly and
// with case, so the first row of a name wins; the pointer is into the static vector, which nothing
// here changes after it is built.
const Verb* FindVerb(const std::string& name) {
    for (const Verb& verb : VerbTable::rows)
        if (name == verb.name)
            return &verb;
    // No row has that name, for example Open with a capital letter.
    return nullptr;
}
