/*
 * Per-verb readers that turn the words of one command line, word 0 being the verb, into Command
 * fields. Each checks the word count and fixed keywords, fills the fields its verb uses, and
 * answers false for a shape it does not accept; where it can say why, it sets error through Fail.
 * The words "--force", "--discard" and the items reader's "--preview" count as options only when
 * unquoted. The items and rename readers, given "--preview", also clear kChangesOutline from the
 * command's effect.
 */
#include "VerbReaders.h"

#include <cstdlib>
#include <set>

#include "DecimalText.h"

namespace {

// The words from first on, as one text: a single quoted word as written, else joined by blanks.
std::string Rest(const Words& words, std::size_t first) {
    // Words are joined by single blanks, so two blanks between unquoted words become one; a start
    // past the last word gives an empty text.
    std::string text;
    for (std::size_t i = first; i < words.size(); ++i)
        text += (i > first ? " " : "") + words[i].text;
    return text;
}

bool ReadControl(const std::string& word, int& control) {
    // At most five digits keep atoi within int; the range is then 1 to 65535, so "0" and "70000"
    // are refused.
    if (word.empty() || word.size() > 5 ||
        word.find_first_not_of("0123456789") != std::string::npos)
        return false;
    control = std::atoi(word.c_str());
    return control > 0 && control <= 0xFFFF;
}

// Inches as the outline stores them: plain decimals with "." (an optional inch mark),
// never hexadecimal, exponents or the user's decimal comma.
bool ReadNumber(const std::string& text, double& value) {
    // Positions lie from 0 up to but not including 1000 inches; a negative value is refused.
    return ReadPlainDecimal(text.c_str(), value) && value >= 0 && value < 1000;
}

bool ReadPosition(const std::string& text, Command& command) {
    // Splits at the first comma: "0.5,1.2" sets x to 0.5 and y to 1.2; hasPosition is set only
    // once both numbers read, the assignment yielding true to end the chain.
    std::size_t comma = text.find(',');
    return comma != std::string::npos && ReadNumber(text.substr(0, comma), command.x) &&
           ReadNumber(text.substr(comma + 1), command.y) && (command.hasPosition = true);
}

// Returns false so a reader can end with a condition or Fail(...) and give its reason in one
// expression.
bool Fail(std::string& error, const std::string& reason) {
    error = reason;
    return false;
}

} // namespace

bool ReadOneName(const Words& words, Command& command, std::string&) {
    // The name is stored and then tested, so an empty quoted name is refused.
    return words.size() == 2 && !(command.name = words[1].text).empty();
}

bool ReadOpen(const Words& words, Command& command, std::string&) {
    // Accepts "open X" or "open --discard X"; any other count of words is refused.
    bool discard = words.size() == 3 && words[1].text == "--discard" && !words[1].quoted;
    if (words.size() != 2 && !discard)
        return false;
    const std::string& word = words.back().text;
    if (word.empty())
        return false;
    // Item names are letters, digits and '_': a dot or a folder makes a file.
    if (word.find_first_of("./\\:") == std::string::npos)
        return !discard && !(command.name = word).empty();
    command.value = word;
    command.force = discard;
    return true;
}

bool ReadHelp(const Words& words, Command& command, std::string&) {
    if (words.size() == 2)
        command.name = words[1].text;
    // Plain help leaves name empty; with one word more, name holds the verb asked about.
    return words.size() <= 2;
}

bool ReadOneFile(const Words& words, Command& command, std::string&) {
    return words.size() == 2 && !(command.value = words[1].text).empty();
}

bool ReadSave(const Words& words, Command& command, std::string&) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        // "--force" may stand anywhere, once; a second one becomes the file name if none is set
        // yet, so "save --force --force" saves to "--force".
        if (words[i].text == "--force" && !words[i].quoted && !command.force)
            command.force = true;
        else if (command.value.empty())
            command.value = words[i].text;
        else
            return false;
    }
    return !command.value.empty();
}

bool ReadPlace(const Words& words, Command& command, std::string& error) {
    static const std::set<std::string> kinds = {"program-service", "transaction-service",
                                                "pushbutton", "datafield"};
    std::size_t n = words.size();
    // The shape is fixed: place KIND NAME in PARENT, then an optional "at X,Y", then an optional
    // "items", in that order.
    if (n < 5 || kinds.count(words[1].text) == 0 || words[3].text != "in")
        return false;
    command.kind = words[1].text;
    command.name = words[2].text;
    command.target = words[4].text;
    std::size_t i = 5;
    if (i < n && words[i].text == "at") {
        if (i + 1 >= n || !ReadPosition(words[i + 1].text, command))
            return Fail(error, "'at' takes a position X,Y in inches, such as 0.5,1.2");
        i += 2;
    }
    if (i < n && words[i].text == "items") {
        if (command.kind != "program-service")
            return Fail(error, "only a program service has data items");
        // The items take every word to the end of the line, so nothing can follow them.
        command.value = Rest(words, i + 1);
        i = n;
    }
    // Any word left over, such as "at" after "items", refuses the line.
    return i == n;
}

bool ReadWire(const Words& words, Command& command, std::string&) {
    // wire NAME to SOURCE command|item VALUE: the value is the rest of the line joined, so a name
    // with blanks may be written unquoted.
    if (words.size() < 6 || words[2].text != "to" ||
        (words[4].text != "command" && words[4].text != "item"))
        return false;
    command.name = words[1].text;
    command.target = words[3].text;
    command.kind = words[4].text;
    command.value = Rest(words, 5);
    return !command.value.empty();
}

// items NAME from FILE [in FIELD[,FIELD...]] [--preview]: the fields apart by commas,
// blanks or both.
bool ReadItems(const Words& words, Command& command, std::string& error) {
    std::size_t n = words.size();
    // "--preview" is taken only as a fifth or later word, so in "items A from --preview" it is the
    // file.
    if (n > 4 && words[n - 1].text == "--preview" && !words[n - 1].quoted) {
        command.preview = true;
        command.effect &= ~kChangesOutline;
        --n;
    }
    if (n < 4 || words[2].text != "from" || words[1].text.empty() || words[3].text.empty())
        return false;
    command.name = words[1].text;
    command.value = words[3].text;
    if (n == 4)
        return true;
    if (words[4].text != "in" || words[4].quoted)
        return false;
    for (std::size_t i = 5; i < n; ++i) {
        std::string field;
        // The appended comma flushes the last field, and empty fields from ",," are dropped: "in
        // a,b c" gives the names a, b and c.
        for (char c : words[i].text + ",") {
            if (c != ',') {
                field += c;
            } else if (!field.empty()) {
                command.names.push_back(field);
                field.clear();
            }
        }
    }
    // "in" followed only by commas, or by nothing, names no field and gets its own error.
    return !command.names.empty() || Fail(error, "'in' takes the fields whose items are inputs");
}

bool ReadMove(const Words& words, Command& command, std::string& error) {
    if (words.size() != 4 || words[2].text != "to")
        return false;
    command.name = words[1].text;
    return ReadPosition(words[3].text, command) ||
           Fail(error, "'to' takes a position X,Y in inches, such as 0.5,1.2");
}

bool ReadRename(const Words& words, Command& command, std::string&) {
    if (words.size() == 4 && words[3].text == "--preview") {
        command.preview = true;
        command.effect &= ~kChangesOutline;
    } else if (words.size() != 3) {
        return false;
    }
    command.name = words[1].text;
    command.target = words[2].text;
    return true;
}

bool ReadScreenshot(const Words& words, Command& command, std::string&) {
    if (words.size() != 3 || words[2].text.empty())
        return false;
    // "screenshot dialog FILE" sets the effect to kAnswersDialog outright; a quoted "dialog" or
    // "designer" is taken as an item name.
    if (words[1].text == "dialog" && !words[1].quoted) {
        command.kind = "dialog";
        command.effect = kAnswersDialog;
    } else if (words[1].text == "designer" && !words[1].quoted) {
        command.kind = "designer";
    } else {
        command.name = words[1].text;
    }
    command.value = words[2].text;
    return true;
}

bool ReadProbe(const Words& words, Command& command, std::string&) {
    std::size_t n = words.size();
    // probe NAME, or probe NAME for TARGET; without "for" the target is empty.
    if (n != 2 && !(n == 4 && words[2].text == "for"))
        return false;
    command.name = words[1].text;
    command.target = n == 4 ? words[3].text : "";
    return true;
}

bool ReadCall(const Words& words, Command& command, std::string&) {
    if (words.size() != 3)
        return false;
    command.name = words[1].text;
    command.target = words[2].text;
    return true;
}

bool ReadControlText(const Words& words, Command& command, std::string&) {
    // The control number comes first and everything after it is joined as the text.
    if (words.size() < 3 || !ReadControl(words[1].text, command.control))
        return false;
    command.value = Rest(words, 2);
    return true;
}

bool ReadControlOnly(const Words& words, Command& command, std::string&) {
    return words.size() == 2 && ReadControl(words[1].text, command.control);
}
