#include "Command.h"

#include "DecimalText.h"

#include <cctype>
#include <cstdlib>
#include <set>

const char kCommandHelp[] =
    "commands:\n"
    "  open WINDOW                     open the design windows of a top-level window\n"
    "  windows                         list the open design windows\n"
    "  place program-service|transaction-service NAME in WINDOW [at X,Y] [items DSITEMS]\n"
    "                                  place a CICS component (X,Y in inches)\n"
    "  place pushbutton|datafield NAME in WINDOW [at X,Y]\n"
    "  properties NAME                 edit a component in the module's dialog; answers\n"
    "                                  may follow, one a line, ended by ok or cancel:\n"
    "      set ID TEXT | check ID | uncheck ID | pick ID TEXT | screenshot dialog FILE.png\n"
    "  wire BUTTON to SOURCE command COMMAND\n"
    "  wire FIELD to SOURCE item ITEM\n"
    "  rename NAME NEWNAME [--preview] rename an item (--preview: show what would change)\n"
    "  print                           the outline with its properties\n"
    "  diff                            what the last changing command changed\n"
    "  undo                            the outline as before the last changing command\n"
    "  save FILE                       save the outline\n"
    "  screenshot WINDOW FILE.png      a design window as a PNG image\n"
    "  probe MODULE [for COMPONENT]    the data-source entries a module exports and its\n"
    "                                  lists for a component\n"
    "  call ENTRY ITEM                 call DSEnumItems, DSEnumCommands, DSFormatCommander\n"
    "                                  or DSFormatVisualizer on an item\n"
    "  help, quit\n"
    "Texts with blanks may be quoted: save \"my form.outline\".\n";

namespace {

struct Word {
    std::string text;
    bool quoted;
};

bool Split(const std::string& line, std::vector<Word>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (c == '"') {
            std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "a quote is not closed";
                return false;
            }
            words.push_back({line.substr(i + 1, end - i - 1), true});
            i = end + 1;
        } else {
            std::size_t end = line.find_first_of(" \t\r\n\"", i);
            if (end == std::string::npos)
                end = line.size();
            words.push_back({line.substr(i, end - i), false});
            i = end;
        }
    }
    return true;
}

// The words from first on, as one text: a single quoted word as written, else joined by blanks.
std::string Rest(const std::vector<Word>& words, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < words.size(); ++i)
        text += (i > first ? " " : "") + words[i].text;
    return text;
}

bool ReadControl(const std::string& word, int& control) {
    if (word.empty() || word.size() > 5 || word.find_first_not_of("0123456789") != std::string::npos)
        return false;
    control = std::atoi(word.c_str());
    return control > 0 && control <= 0xFFFF;
}

// Inches as the outline stores them: plain decimals with "." (an optional inch mark),
// never hexadecimal, exponents or the user's decimal comma.
bool ReadNumber(const std::string& text, double& value) {
    return ReadPlainDecimal(text.c_str(), value) && value >= 0 && value < 1000;
}

bool ReadPosition(const std::string& text, Command& command) {
    std::size_t comma = text.find(',');
    return comma != std::string::npos && ReadNumber(text.substr(0, comma), command.x) &&
           ReadNumber(text.substr(comma + 1), command.y) && (command.hasPosition = true);
}

bool Fail(std::string& error, const std::string& reason) {
    error = reason;
    return false;
}

} // namespace

bool Command::IsAnswer() const {
    static const std::set<std::string> answers = {"set", "check", "uncheck", "pick", "ok",
                                                  "cancel"};
    return answers.count(verb) != 0 || (verb == "screenshot" && kind == "dialog");
}

bool Command::Changes() const {
    return verb == "place" || verb == "properties" || verb == "wire" || verb == "call" ||
           (verb == "rename" && !preview);
}

bool IsBlankOrComment(const std::string& line) {
    std::size_t first = line.find_first_not_of(" \t\r\n");
    return first == std::string::npos || line[first] == '#';
}

bool ParseCommand(const std::string& line, Command& command, std::string& error) {
    std::vector<Word> words;
    if (!Split(line, words, error))
        return false;
    if (words.empty())
        return Fail(error, "no command");
    command = Command();
    command.text = line.substr(0, line.find_last_not_of(" \t\r\n") + 1);
    command.text.erase(0, command.text.find_first_not_of(" \t"));
    const std::string& verb = command.verb = words[0].text;
    std::size_t n = words.size();
    auto word = [&](std::size_t i) -> const std::string& { return words[i].text; };
    auto usage = [&](const char* form) { return Fail(error, std::string("usage: ") + form); };

    if (verb == "print" || verb == "diff" || verb == "undo" || verb == "windows" ||
        verb == "help" || verb == "quit" || verb == "exit" || verb == "ok" || verb == "cancel") {
        return n == 1 || Fail(error, "'" + verb + "' takes no arguments");
    }
    if (verb == "open")
        return (n == 2 && !(command.name = word(1)).empty()) || usage("open WINDOW");
    if (verb == "properties")
        return (n == 2 && !(command.name = word(1)).empty()) || usage("properties NAME");
    if (verb == "save")
        return (n == 2 && !(command.value = word(1)).empty()) || usage("save FILE");
    if (verb == "place") {
        const char* form = "place program-service|transaction-service|pushbutton|datafield NAME "
                           "in WINDOW [at X,Y] [items DSITEMS]";
        static const std::set<std::string> kinds = {"program-service", "transaction-service",
                                                    "pushbutton", "datafield"};
        if (n < 5 || kinds.count(word(1)) == 0 || word(3) != "in")
            return usage(form);
        command.kind = word(1);
        command.name = word(2);
        command.target = word(4);
        std::size_t i = 5;
        if (i < n && word(i) == "at") {
            if (i + 1 >= n || !ReadPosition(word(i + 1), command))
                return Fail(error, "'at' takes a position X,Y in inches, such as 0.5,1.2");
            i += 2;
        }
        if (i < n && word(i) == "items") {
            if (command.kind != "program-service")
                return Fail(error, "only a program service has data items");
            command.value = Rest(words, i + 1);
            i = n;
        }
        return i == n || usage(form);
    }
    if (verb == "wire") {
        const char* form = "wire BUTTON to SOURCE command COMMAND, or wire FIELD to SOURCE item ITEM";
        if (n < 6 || word(2) != "to" || (word(4) != "command" && word(4) != "item"))
            return usage(form);
        command.name = word(1);
        command.target = word(3);
        command.kind = word(4);
        command.value = Rest(words, 5);
        return !command.value.empty() || usage(form);
    }
    if (verb == "rename") {
        if (n == 4 && word(3) == "--preview")
            command.preview = true;
        else if (n != 3)
            return usage("rename NAME NEWNAME [--preview]");
        command.name = word(1);
        command.target = word(2);
        return true;
    }
    if (verb == "screenshot") {
        if (n != 3 || word(2).empty())
            return usage("screenshot WINDOW|dialog FILE.png");
        if (word(1) == "dialog" && !words[1].quoted)
            command.kind = "dialog";
        else
            command.name = word(1);
        command.value = word(2);
        return true;
    }
    if (verb == "probe") {
        if (n == 2 || (n == 4 && word(2) == "for")) {
            command.name = word(1);
            command.target = n == 4 ? word(3) : "";
            return true;
        }
        return usage("probe MODULE [for COMPONENT]");
    }
    if (verb == "call") {
        if (n != 3)
            return usage("call ENTRY ITEM");
        command.name = word(1);
        command.target = word(2);
        return true;
    }
    if (verb == "set" || verb == "pick") {
        if (n < 3 || !ReadControl(word(1), command.control))
            return usage(verb == "set" ? "set ID TEXT" : "pick ID TEXT");
        command.value = Rest(words, 2);
        return true;
    }
    if (verb == "check" || verb == "uncheck") {
        return (n == 2 && ReadControl(word(1), command.control)) ||
               usage(verb == "check" ? "check ID" : "uncheck ID");
    }
    return Fail(error, "unknown command '" + verb + "' (help lists the commands)");
}

bool ReadCommands(const std::vector<std::string>& lines, std::vector<Command>& commands,
                  int& errorLine, std::string& error) {
    commands.clear();
    Command* dialog = nullptr; // the properties command whose answers are being read
    for (std::size_t i = 0; i < lines.size(); ++i) {
        errorLine = static_cast<int>(i + 1);
        if (IsBlankOrComment(lines[i]))
            continue;
        Command command;
        if (!ParseCommand(lines[i], command, error))
            return false;
        command.line = errorLine;
        if (command.IsAnswer()) {
            if (dialog == nullptr)
                return Fail(error, "'" + command.verb +
                                       "' answers a dialog: it belongs after 'properties NAME'");
            bool ends = command.EndsDialog();
            dialog->answers.push_back(command);
            if (ends)
                dialog = nullptr;
            continue;
        }
        if (dialog != nullptr && !dialog->answers.empty())
            return Fail(error, "the answers to '" + dialog->text + "' (line " +
                                   std::to_string(dialog->line) + ") end without ok or cancel");
        commands.push_back(command);
        dialog = command.verb == "properties" ? &commands.back() : nullptr;
    }
    if (dialog != nullptr && !dialog->answers.empty()) {
        errorLine = dialog->answers.back().line;
        return Fail(error, "the answers to '" + dialog->text + "' (line " +
                               std::to_string(dialog->line) + ") end without ok or cancel");
    }
    return true;
}

bool IsItemName(const std::string& name) {
    if (name.empty() || name.size() > 64 ||
        !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}
