/*
 * Holds one outline open through the library bindings and runs the designer's commands on it. Open
 * loads a file, takes a fingerprint and a saved text, and attaches a journal that reports commands
 * left over from a session that did not end. Each change the library makes is kept in changes_ as
 * a step, which Diff and Undo use. Save checks the file's fingerprint on disk first, so a file
 * that someone else changed is not overwritten without force. Design windows opened for items are
 * tracked in openWindows_ and pruned after an undo.
 */
#include "Session.h"

#include <algorithm>
#include <cstdio>

#include "DialogControls.h"
#include "KindTable.h"
#include "ModuleProbe.h"
#include "Screenshot.h"
#include "SystemMessage.h"
#include "UnifiedDiff.h"

DesignSession::DesignSession(const MervikBinding& mervik, const KorvalBinding& korval,
                             HWND designer)
    : mervik_(mervik), korval_(korval), designer_(designer) {}

DesignSession::~DesignSession() {
    // A session that ends normally takes its journal with it; one that dies leaves it.
    journal_.End();
    // Zero means no outline is open, so nothing needs closing.
    if (outline_ != 0)
        HOST_OPERATION_OF(mervik_, HostCloseOutline)(outline_);
}

bool DesignSession::Open(const std::string& path, std::string& error) {
    int line = 0;
    char message[256] = {};
    DWORD outline = mervik_.loadFile(path.c_str(), &line, message, sizeof message);
    // The current outline is left alone until the new file has loaded, so a failed open changes
    // nothing.
    if (outline == 0) {
        error = path + " does not load" + (line > 0 ? " (line " + std::to_string(line) + ")" : "") +
                ": " + message;
        return false;
    }
    if (outline_ != 0)
        HOST_OPERATION_OF(mervik_, HostCloseOutline)(outline_);
    outline_ = outline;
    // Windows, changes and script belong to the old outline, and the journal is ended before it is
    // attached to the new path.
    openWindows_.clear();
    changes_.clear();
    script_.clear();
    journal_.End();
    path_ = path;
    savedText_ = OutlineText();
    Remember(path);
    journal_.Attach(path);
    if (journal_.HasLeftover()) {
        std::vector<std::string> lines;
        std::string why;
        std::size_t commands = 0;
        if (journal_.ReadLeftover(lines, why))
            for (const std::string& line : lines)
                commands += IsBlankOrComment(line) || line.find_first_not_of(" \t") != 0 ? 0 : 1;
        std::printf("%s: a session on %s did not end; the %zu commands it gave since its last "
                    "save are kept there. 'recover' replays them onto %s and shows the diff "
                    "(designer %s --recover in a script)\n",
                    journal_.Path().c_str(), path.c_str(), commands, path.c_str(), path.c_str());
        std::fflush(stdout);
    }
    return true;
}

void DesignSession::Remember(const std::string& path) {
    FileFingerprint print;
    unsigned long code = 0;
    // A file that cannot be read leaves its old fingerprint, or none, in place.
    if (TakeFingerprint(path, print, code))
        onDisk_[FileKey(path)] = print;
}

void DesignSession::CheckUnchangedOnDisk(const std::string& path, bool force) const {
    auto known = onDisk_.find(FileKey(path));
    // A forced save, or a file this session never loaded or saved, skips the check.
    if (force || known == onDisk_.end())
        return;
    FileFingerprint now;
    unsigned long code = 0;
    if (!TakeFingerprint(path, now, code))
        throw CommandError("cannot save to " + path + ": it cannot be read to see whether it "
                           "changed since this session loaded or saved it: " +
                           SystemMessage(code));
    // A file that is missing now passes the check, and so does one whose size and hash still
    // match.
    if (now.exists && now != known->second)
        throw CommandError(path + " changed on disk since this session " +
                           (known->second.exists ? "loaded or last saved it" : "found it missing") +
                           " (now " + std::to_string(now.size) + " bytes, then " +
                           std::to_string(known->second.size) +
                           "; someone else wrote it): not saved. 'save --force " + path +
                           "' overwrites it");
}

bool DesignSession::HasUnsavedChanges() const {
    return outline_ != 0 && OutlineText() != savedText_;
}

std::string DesignSession::OutlineText() const {
    // Asked first with no buffer for the length. The buffer gets one extra character for the
    // terminator and is then cut back to the length.
    int length = mervik_.saveText(outline_, nullptr, 0);
    if (length < 0)
        throw CommandError("the outline is not open");
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    mervik_.saveText(outline_, &text[0], static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string DesignSession::TextBefore(const Change& change) const {
    // Uses the same two-call pattern as OutlineText, for the text the library keeps from before
    // change.step.
    int length = mervik_.textBefore(outline_, change.step, nullptr, 0);
    if (length < 0)
        throw CommandError("the outline library no longer knows the outline before '" +
                           change.command + "'");
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    mervik_.textBefore(outline_, change.step, &text[0], static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void DesignSession::KeepOpenWindowsThatExist() {
    openWindows_.erase(std::remove_if(openWindows_.begin(), openWindows_.end(),
                                      [this](HITEM window) { return View().Kind(window) == 0; }),
                       openWindows_.end());
}

HITEM DesignSession::Item(const std::string& name) const {
    HITEM item = View().FindByName(name);
    if (item == 0)
        throw CommandError("no item named " + name);
    return item;
}

// Top-level windows are the application's children that the library opens for design.
HITEM DesignSession::TopLevelWindowOf(HITEM item) const {
    // Walks up until it finds an item whose parent is the Application; 0 when it reaches the root
    // without one.
    for (HITEM up = item; up != 0; up = View().Parent(up)) {
        HITEM parent = View().Parent(up);
        if (parent != 0 && View().Kind(parent) == kind::Application)
            return up;
    }
    return 0;
}

HWND DesignSession::OpenWindow(HITEM window) {
    HWND opened = mervik_.openWindows(outline_, window);
    if (opened == nullptr)
        throw CommandError(View().Name(window) + " is no top-level window");
    // A window is listed once, however often it is opened.
    if (std::find(openWindows_.begin(), openWindows_.end(), window) == openWindows_.end())
        openWindows_.push_back(window);
    return opened;
}

HWND DesignSession::DesignWindowOf(HITEM item) {
    if (HWND window = View().ItemWindow(item))
        return window;
    HITEM top = TopLevelWindowOf(item);
    // When the item has no window yet, its top-level window is opened and the item is looked up
    // again.
    if (top != 0 && mervik_.openWindows(outline_, top) != nullptr) {
        OpenWindow(top);
        if (HWND window = View().ItemWindow(item))
            return window;
    }
    throw CommandError(View().Name(item) + " has no design window");
}

bool DesignSession::IsComponent(HITEM item) const {
    std::string className;
    // An item without a class name property is not a component.
    return View().Property(item, kind::ClassName, className) && className == kComponentClass;
}

std::string DesignSession::CodeOf(HITEM item) const {
    HITEM actions = View().Section(item, kind::MessageActions);
    std::string lines;
    if (actions != 0)
        for (HITEM line : View().Subtree(actions))
            lines += View().Line(line) + "\n";
    return lines;
}

void DesignSession::SayWhenNoCode(const std::string& entry, HITEM item,
                                  const std::string& before) const {
    // before is the code the entry found beforehand; unchanged code means the entry wrote nothing.
    if (CodeOf(item) != before)
        return;
    std::string name = View().Name(item);
    if (View().Section(item, kind::MessageActions) == 0)
        std::printf("%s wrote no code: %s has no message-actions section to hold it\n",
                    entry.c_str(), name.c_str());
    else
        std::printf("%s wrote no code into %s's message actions\n", entry.c_str(), name.c_str());
}

void DesignSession::OpenForDesign(const Command& command) {
    // With no value, the command opens a design window for the named item; with a value, it opens
    // a file.
    if (command.value.empty()) {
        OpenWindow(Item(command.name));
        ListWindows(command);
        return;
    }
    // Loading another file would lose unsaved changes, so it needs --discard (force).
    if (HasUnsavedChanges() && !command.force)
        throw CommandError(path_ + " has changes that are not saved: 'save " + path_ +
                           "' first, or 'open --discard " + command.value + "' drops them");
    // The outline stays as it is unless the other one loads.
    std::string error;
    if (!Open(command.value, error))
        throw CommandError(error);
    std::printf("opened %s\n", command.value.c_str());
}

namespace {
void PrintWindowTree(const OutlineView& view, HWND window, int depth) {
    char className[64] = {};
    char title[64] = {};
    GetClassNameA(window, className, sizeof className);
    // Titles and class names longer than 63 characters are cut short in the listing.
    GetWindowTextA(window, title, sizeof title);
    RECT rect;
    GetWindowRect(window, &rect);
    std::printf("%*s%-16s %-14s \"%s\" at %ld,%ld size %ldx%ld\n", depth * 2, "",
                view.Name(view.WindowItem(window)).c_str(), className, title, rect.left, rect.top,
                rect.right - rect.left, rect.bottom - rect.top);
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (view.WindowItem(child) != 0)
            PrintWindowTree(view, child, depth + 1);
}
} // namespace

void DesignSession::ListWindows(const Command&) const {
    if (openWindows_.empty())
        std::printf("no window is open for design\n");
    for (HITEM window : openWindows_)
        if (HWND handle = View().ItemWindow(window))
            PrintWindowTree(View(), handle, 1);
}

void DesignSession::Print(const Command&) const {
    std::fputs(OutlineText().c_str(), stdout);
}

void DesignSession::Diff(const Command&) const {
    if (changes_.empty()) {
        std::printf("no change since the outline was opened\n");
        return;
    }
    // Computed now, from the step MERVIK11 keeps: the text before it, and the text now.
    const Change& last = changes_.back();
    // Covers only the last change: the text before its step, compared with the text now.
    std::fputs(UnifiedDiff(TextBefore(last), OutlineText(), "before: " + last.command,
                           "after: " + last.command)
                   .c_str(),
               stdout);
}

void DesignSession::Undo(const Command&) {
    if (changes_.empty())
        throw CommandError("nothing to undo");
    // Copied, because pop_back destroys the element while its command is still printed below.
    Change last = changes_.back();
    // The step reversed from its record: only what it touched changes, design windows too.
    if (!mervik_.revertChanges(outline_, last.step))
        throw CommandError("the outline library cannot undo '" + last.command + "'");
    changes_.pop_back();
    // A reverted step may have removed a window that was open for design.
    KeepOpenWindowsThatExist();
    std::printf("undone: %s\n", last.command.c_str());
}

void DesignSession::Save(const Command& command) {
    CheckUnchangedOnDisk(command.value, command.force);
    // The error code is cleared so that a failure which sets no code can be told apart.
    SetLastError(0);
    if (!mervik_.saveFile(outline_, command.value.c_str())) {
        DWORD code = GetLastError();
        throw CommandError("cannot save to " + command.value + ": " +
                           (code != 0 ? SystemMessage(code) : "the outline library gave no reason"));
    }
    // The new fingerprint becomes the baseline for the next save's check.
    Remember(command.value);
    // The outline file holds every change now: the journal has nothing left to keep.
    if (FileKey(command.value) == FileKey(path_)) {
        journal_.End();
        savedText_ = OutlineText();
    }
    std::printf("saved to %s\n", command.value.c_str());
}

void DesignSession::Journal(const Command& command) {
    // Every command joins script_, but a replayed command is not appended to the journal again.
    script_.push_back(command);
    if (replaying_)
        return;
    std::string error, notice;
    bool kept = journal_.Append(command, error, notice);
    // stdout is flushed first, so the notices on stderr follow the output the command already
    // printed.
    std::fflush(stdout);
    if (!notice.empty())
        std::fprintf(stderr, "designer: %s\n", notice.c_str());
    if (!kept)
        std::fprintf(stderr, "designer: '%s' is not journaled (a crash now loses it): %s\n",
                     command.text.c_str(), error.c_str());
    std::fflush(stderr);
}

void DesignSession::Screenshot(const Command& command) {
    // Dialog screenshots happen only while a dialog is open, so this command refuses them here.
    if (command.kind == "dialog")
        throw CommandError("no dialog is open: 'screenshot dialog' answers 'properties NAME'");
    bool designer = command.kind == "designer";
    HWND window = designer ? designer_ : DesignWindowOf(Item(command.name));
    RgbImage image;
    std::string error;
    if (!SaveScreenshot(window, true, command.value, image, error))
        throw CommandError("screenshot of " + (designer ? "the designer" : command.name) + ": " +
                           error);
    std::printf("screenshot of %s (%dx%d) saved to %s\n",
                designer ? "the designer" : command.name.c_str(), image.width,
                image.height, command.value.c_str());
}

void DesignSession::Probe(const Command& command) {
    // With no target, the module is probed with neither a component nor a window.
    HITEM component = command.target.empty() ? 0 : Item(command.target);
    HWND window = component != 0 ? DesignWindowOf(component) : nullptr;
    std::string error;
    if (!ProbeModule(command.name, mervik_, outline_, component, window, designer_, error))
        throw CommandError(error);
}

void DesignSession::Help(const Command& command) const {
    if (command.name.empty()) {
        std::fputs(CommandHelp().c_str(), stdout);
        return;
    }
    const Verb* verb = FindVerb(command.name);
    // A verb whose first help entry is an answer is treated as no command.
    if (verb == nullptr || verb->help.empty() || verb->help.front().answer)
        throw CommandError("no command '" + command.name + "' (help lists the commands)");
    std::fputs(VerbHelp(*verb).c_str(), stdout);
    if ((verb->effect & kOpensDialog) == 0)
        return;
    // A dialog is answered by its controls' ids: those of every dialog the module carries.
    std::vector<DialogFacts> dialogs = ModuleDialogs(korval_.module);
    if (dialogs.empty())
        std::printf("the module carries no dialog to list\n");
    for (const DialogFacts& dialog : dialogs)
        std::printf("dialog \"%s\": id, kind, caption\n%s", dialog.caption.c_str(),
                    DescribeControls(dialog, "  ").c_str());
}

void DesignSession::Quit(const Command&) {
    // Only sets the flag.
    quit_ = true;
}
