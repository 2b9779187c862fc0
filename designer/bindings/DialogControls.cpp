/*
 * Collects a dialog's controls and describes those an answer can name. The controls come either
 * from the RT_DIALOG resources of a module, parsed by ParseDialogTemplate, or from the child
 * windows of an open dialog. DescribeControls prints one line per control with its id, the kind
 * ControlKind gives and a caption. Fields and lists take their caption from the nearest labelled
 * static on their top row; other controls show their own text without the mnemonic '&'. Rectangles
 * are in dialog units for resources and screen pixels for live dialogs, so labels are matched only
 * within one DialogFacts.
 */
#include "DialogControls.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "DialogTemplate.h"

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A mnemonic's '&' is no part of what a person reads.
std::string Readable(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '&' || (i + 1 < text.size() && text[i + 1] == '&' && ++i))
            out += text[i];
    return out;
}

// The label a person reads a field or list by: the static text on its row, nearest to it.
std::string LabelOf(const DialogFacts& dialog, const ControlFacts& control) {
    // A list's rectangle may include its dropped-down part: the row is the top line only.
    long top = control.rect.top - 2;
    long bottom = std::min<long>(control.rect.bottom, control.rect.top + 16);
    const ControlFacts* best = nullptr;
    long bestDistance = 0;
    for (const ControlFacts& other : dialog.controls) {
        // Only controls ControlKind calls "" and that have text, such as statics and group boxes,
        // can be labels.
        if (!ControlKind(other.className, other.style).empty() || other.text.empty())
            continue;
        long middle = (other.rect.top + other.rect.bottom) / 2;
        if (middle < top || middle > bottom)
            continue;
        // For a label on the right this is the gap from the control's right edge; otherwise it is
        // the gap from the label's right edge to the control's left. An overlap gives a negative
        // value, so the absolute value is compared, and on a tie the first label found is kept.
        long distance = other.rect.left >= control.rect.right
                            ? other.rect.left - control.rect.right
                            : control.rect.left - other.rect.right;
        if (best == nullptr || std::labs(distance) < bestDistance) {
            best = &other;
            bestDistance = std::labs(distance);
        }
    }
    return best != nullptr ? Readable(best->text) : std::string();
}

} // namespace

// Resource templates give predefined classes as ordinals ("#128" and so on) and live windows give
// class names, so both spellings are matched. Any other class is returned as its lower-cased name.
std::string ControlKind(const std::string& className, DWORD style) {
    std::string name = Lower(className);
    if (name == "#128" || name == "button") {
        DWORD type = style & BS_TYPEMASK;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
            type == BS_AUTO3STATE)
            return "check box";
        return type == BS_GROUPBOX ? "" : "button";
    }
    if (name == "#129" || name == "edit")
        return "field";
    if (name == "#131" || name == "listbox")
        return "list";
    if (name == "#133" || name == "combobox")
        return (style & 3) == CBS_DROPDOWNLIST ? "list" : "typed or picked list";
    if (name == "#130" || name == "static")
        return "";
    return name;
}

std::string DescribeControls(const DialogFacts& dialog, const char* indent) {
    std::string lines;
    for (const ControlFacts& control : dialog.controls) {
        std::string kind = ControlKind(control.className, control.style);
        // Labels and group boxes are skipped, as are ids 0, negative ids (a template's 0xFFFF
        // becomes -1) and 0xFFFF.
        if (kind.empty() || control.id <= 0 || control.id > 0xFFFE)
            continue;
        bool labelled = kind == "field" || kind.find("list") != std::string::npos;
        std::string caption = labelled ? LabelOf(dialog, control) : Readable(control.text);
        std::string id = std::to_string(control.id);
        // The id is padded to 6 columns and the kind to 22, with at least one blank after each:
        // "1001" gets two blanks.
        lines += indent + id + std::string(id.size() < 6 ? 6 - id.size() : 1, ' ') + kind +
                 std::string(kind.size() < 22 ? 22 - kind.size() : 1, ' ') + "\"" + caption +
                 "\"\n";
    }
    return lines;
}

namespace {

// Always returns TRUE, so a template that cannot be read, such as an extended one, is skipped and
// enumeration goes on.
BOOL CALLBACK AddDialog(HMODULE module, LPCSTR, LPSTR name, LONG_PTR data) {
    auto* dialogs = reinterpret_cast<std::vector<DialogFacts>*>(data);
    HRSRC found = FindResourceA(module, name, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    DialogTemplate parsed;
    if (bytes == nullptr || !ParseDialogTemplate(bytes, SizeofResource(module, found), parsed))
        return TRUE;
    DialogFacts dialog;
    dialog.caption = parsed.caption;
    for (const DialogControl& c : parsed.controls) {
        ControlFacts control;
        control.id = c.id;
        control.className = c.className;
        control.text = c.text;
        control.style = c.style;
        // The rectangle is built from position and size in the template's dialog units.
        control.rect = {c.x, c.y, c.x + c.cx, c.y + c.cy};
        dialog.controls.push_back(control);
    }
    dialogs->push_back(dialog);
    return TRUE;
}

} // namespace

std::vector<DialogFacts> ModuleDialogs(HMODULE module) {
    std::vector<DialogFacts> dialogs;
    if (module != nullptr)
        EnumResourceNamesA(module, MAKEINTRESOURCEA(5), AddDialog,
                           reinterpret_cast<LONG_PTR>(&dialogs));
    return dialogs;
}

// Text is cut at 255 characters, rectangles are screen coordinates, and children come in the order
// GetWindow walks them.
DialogFacts LiveDialog(HWND dialog) {
    DialogFacts facts;
    char text[256] = {};
    GetWindowTextA(dialog, text, sizeof text);
    facts.caption = text;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        ControlFacts control;
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        control.className = name;
        control.id = GetDlgCtrlID(child);
        control.style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
        // Cleared so a child whose text cannot be read gets an empty string, not the previous
        // child's text.
        text[0] = '\0';
        GetWindowTextA(child, text, sizeof text);
        control.text = text;
        GetWindowRect(child, &control.rect);
        facts.controls.push_back(control);
    }
    return facts;
}
