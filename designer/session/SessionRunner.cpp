/*
 * Feeds commands to a DesignSession from a script file, a list of lines or an interactive prompt,
 * and turns the outcome into the program's exit code. RunScriptFile reads the file into lines for
 * RunLines, which parses every line with ReadCommands before running any, so a bad line yields
 * kExitUsage and nothing is run. RunLines then echoes and executes each command through the timing
 * object and stops with kExitFailed at the first failure. RunPrompt reads and runs one command at
 * a time, counts failures instead of stopping, and collects the answer lines of a dialog-opening
 * command before running it. Both loops end once the session reports that quit was asked.
 */
#include "SessionRunner.h"

#include <fstream>

namespace {

void Report(const std::string& where, int line, const std::string& message) {
    // Standard output is flushed first so that, on one terminal, the error shows after the output
    // already printed for the command.
    std::fflush(stdout);
    std::fprintf(stderr, "designer: %s:%d: %s\n", where.c_str(), line, message.c_str());
    std::fflush(stderr);
}

void Echo(const Command& command) {
    std::printf("> %s\n", command.text.c_str());
    for (const Command& answer : command.answers)
        std::printf(">   %s\n", answer.text.c_str());
    std::fflush(stdout);
}

// Joins 512-byte chunks until one ends in a newline, so a line of any length arrives whole (a
// 1200-character line takes three reads); a last line without a newline still counts, and false
// means end of input with nothing read.
bool ReadLine(std::FILE* in, std::string& line) {
    line.clear();
    char chunk[512];
    while (std::fgets(chunk, sizeof chunk, in) != nullptr) {
        line += chunk;
        if (!line.empty() && line.back() == '\n')
            return true;
    }
    return !line.empty();
}

void Prompt(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

} // namespace

int RunLines(DesignSession& session, const std::vector<std::string>& lines,
             const std::string& where, const CommandTiming& timing) {
    std::vector<Command> commands;
    int errorLine = 0;
    std::string error;
    // Parsing everything first means an error on the seventh line keeps the first six from running
    // too.
    if (!ReadCommands(lines, commands, errorLine, error)) {
        Report(where, errorLine, error + "; nothing was run");
        return kExitUsage;
    }
    for (const Command& command : commands) {
        Echo(command);
        if (!timing.Execute(session, command, error)) {
            Report(where, command.line, error);
            return kExitFailed;
        }
        std::fflush(stdout);
        // A quit command ends the run with kExitDone even when lines remain after it.
        if (session.QuitAsked())
            break;
    }
    return kExitDone;
}

int RunScriptFile(DesignSession& session, const std::string& path, const CommandTiming& timing) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "designer: cannot read the script %s\n", path.c_str());
        return kExitUsage;
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return RunLines(session, lines, path, timing);
}

int RunPrompt(DesignSession& session, std::FILE* in, const CommandTiming& timing) {
    std::printf("designer session: type help for the commands, quit to end\n");
    int failures = 0, number = 0;
    std::string line, error;
    while (!session.QuitAsked()) {
        Prompt("designer> ");
        if (!ReadLine(in, line))
            break;
        // Every line read counts, blank and comment lines and dialog answers included, so reported
        // numbers match the input's own lines.
        ++number;
        if (IsBlankOrComment(line))
            continue;
        Command command;
        bool read = ParseCommand(line, command, error);
        // An answer verb typed on its own has no dialog to go to and counts as a failed line.
        if (read && command.IsAnswer()) {
            read = false;
            error = "'" + command.verb + "' answers a dialog: give it after 'properties NAME'";
        }
        if (!read) {
            Report("line", number, error);
            ++failures;
            continue;
        }
        command.line = number;
        if (command.OpensDialog()) {
            // Its answers follow, ended by ok or cancel; an empty line at once leaves the
            // dialog to the person at the display.
            std::printf("answers for the dialog, ended by ok or cancel (an empty line: none):\n");
            bool complete = false, abandoned = false;
            while (!complete && !abandoned) {
                Prompt("dialog> ");
                if (!ReadLine(in, line)) {
                    abandoned = true; // nobody is left to answer the dialog
                    break;
                }
                ++number;
                if (IsBlankOrComment(line)) {
                    // A blank line before any answer leaves the answers empty and the dialog to
                    // the display; after some answers it is skipped.
                    if (command.answers.empty())
                        break;
                    continue;
                }
                Command answer;
                bool read = ParseCommand(line, answer, error);
                // A line that does not parse, or is not an answer, abandons the whole command:
                // that line is reported, then the command as not run.
                if (!read || !answer.IsAnswer()) {
                    Report("line", number,
                           read ? "'" + answer.verb + "' answers no dialog" : error);
                    abandoned = true;
                    break;
                }
                answer.line = number;
                command.answers.push_back(answer);
                // Only ok or cancel completes the answers; until then the loop keeps prompting.
                complete = answer.EndsDialog();
            }
            if (abandoned) {
                Report("line", command.line,
                       "the answers end without ok or cancel; '" + command.text + "' was not run");
                ++failures;
                continue;
            }
        }
        if (!timing.Execute(session, command, error)) {
            Report("line", command.line, error);
            ++failures;
        }
        std::fflush(stdout);
    }
    std::printf("\n");
    // Failures count unparsed lines, abandoned dialogs and failed commands alike; any one of them
    // gives kExitFailed.
    return failures == 0 ? kExitDone : kExitFailed;
}
