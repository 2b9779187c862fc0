// The help, laid out from the verb table: each form on a line of its own with what it
// does in a column beside it (below it when the form is too wide), the answers to a
// dialog on one line under the command that opens it, verbs alone joined on one line.
#include "Verbs.h"

namespace {

constexpr std::size_t kIndent = 2;
constexpr std::size_t kColumn = 34; // where what a form does begins

std::string Describe(const std::string& form, const std::string& does) {
    std::string line(kIndent, ' ');
    line += form;
    if (does.empty())
        return line + "\n";
    line += line.size() < kColumn ? std::string(kColumn - line.size(), ' ')
                                  : "\n" + std::string(kColumn, ' ');
    for (char c : does)
        line += c == '\n' ? "\n" + std::string(kColumn, ' ') : std::string(1, c);
    return line + "\n";
}

std::string AnswerForms() {
    std::string answers;
    for (const Verb& verb : Verbs())
        for (const VerbForm& form : verb.help)
            if (form.answer)
                answers += (answers.empty() ? "" : " | ") + std::string(form.form);
    return answers;
}

} // namespace

std::string VerbHelp(const Verb& verb) {
    std::string help;
    for (const VerbForm& form : verb.help)
        if (!form.answer)
            help += Describe(form.form, form.does);
    if ((verb.effect & kOpensDialog) != 0)
        help += std::string(kIndent + 4, ' ') + AnswerForms() + " | ok | cancel\n";
    return help;
}

std::string CommandHelp() {
    std::string answers = AnswerForms();

    std::string help = "commands:\n";
    bool joinable = false; // the last line is verbs alone, which a next verb alone joins
    for (const Verb& verb : Verbs()) {
        for (const VerbForm& form : verb.help) {
            if (form.answer)
                continue;
            std::string text = form.form, does = form.does;
            bool alone = does.empty() && text.find(' ') == std::string::npos;
            if (alone && joinable) {
                help.insert(help.size() - 1, ", " + text);
                continue;
            }
            help += Describe(text, does);
            joinable = alone;
        }
        if ((verb.effect & kOpensDialog) != 0 && !answers.empty()) {
            help += std::string(kIndent + 4, ' ') + answers + "\n";
            joinable = false;
        }
    }
    return help + "Texts with blanks may be quoted: save \"my form.outline\".\n";
}
