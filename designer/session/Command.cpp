/*
 * Reads command lines into Command records and checks item names. Split breaks a line into bare
 * and quoted words. ParseCommand looks the first word up with FindVerb and hands the words to that
 * verb's read function. ReadCommands parses a sequence of lines and nests the dialog answers under
 * the command that opened the dialog before them.
 */
#include "Command.h"

#include <cctype>

namespace {

bool Split(const std::string& line, Words& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (c == '"') {
            // A quoted word runs to the next quote with no escapes, so it may hold blanks or be
            // empty; a quote right after a bare word starts a new word, as in ab"c d", which gives
            // ab and the quoted c d.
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

// Returns false so that callers can write return Fail(...) or use it after ||.
bool Fail(std::string& error, const std::string& reason) {
    error = reason;
    return false;
}

} // namespace

bool IsBlankOrComment(const std::string& line) {
    std::size_t first = line.find_first_not_of(" \t\r\n");
    return first == std::string::npos || line[first] == '#';
}

bool ParseCommand(const std::string& line, Command& command, std::string& error) {
    Words words;
    if (!Split(line, words, error))
        return false;
    if (words.empty())
        return Fail(error, "no command");
    // Reset only once the line has words, so on the earlier failures the caller's command is left
    // as it was.
    command = Command();
    command.text = line.substr(0, line.find_last_not_of(" \t\r\n") + 1);
    command.text.erase(0, command.text.find_first_not_of(" \t"));
    command.verb = words[0].text;
    const Verb* verb = FindVerb(command.verb);
    if (verb == nullptr)
        return Fail(error, "unknown command '" + command.verb + "' (help lists the commands)");
    // Copied before read runs, so a verb's reading can adjust the flags its row gives.
    command.effect = verb->effect;
    if (verb->read == nullptr)
        return words.size() == 1 || Fail(error, "'" + command.verb + "' takes no arguments");
    // Cleared so that a read failing without a reason of its own gets the verb's usage line
    // instead.
    error.clear();
    if (verb->read(words, command, error))
        return true;
    if (error.empty())
        error = std::string("usage: ") + verb->usage;
    return false;
}

bool ReadCommands(const std::vector<std::string>& lines, std::vector<Command>& commands,
                  int& errorLine, std::string& error) {
    commands.clear();
    Command* dialog = nullptr; // the properties command whose answers are being read
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Set before each line so a failure reports that line; blank and comment lines still count
        // toward the number.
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
        // The pointer into commands is taken after push_back and used only before the next one, so
        // a reallocation cannot leave it dangling. With properties A, set 3 x, ok, set 3 y, the
        // fourth line fails because ok ended the dialog.
        dialog = command.OpensDialog() ? &commands.back() : nullptr;
    }
    // A dialog command with no answers is accepted; only answers begun and not closed by ok or
    // cancel fail, reported at the last answer's line.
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

std::string QuotedWord(const std::string& word) {
    // Empty words and words holding a space, tab or quote come back wrapped in quotes, so an empty
    // word stays a word when split again.
    if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos)
        return word;
    return "\"" + word + "\"";
}
