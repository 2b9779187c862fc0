// The outline library's state and every operation on it, in plain C++: the
// exported functions are thin wrappers around these.  Each operation checks
// its handles and answers 0, false or null for a handle it does not know.
//
// Strings handed out: when the caller passes a pointer to handle 0, a getter
// makes a caller-owned string, except where the caller keeps no handle (item
// texts, kind names, property reads with flag 1, converted and parsed texts,
// texts by number): those are strings the library keeps and reuses.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ChangeRecord.h"
#include "EditBracket.h"
#include "OutlineFile.h"
#include "OutlineStore.h"
#include "StringStore.h"

namespace mervik {

// Starts a command line; true with the new process's id when it started.
using CommandStarter = bool (*)(const char* commandLine, uint32_t* processId);

struct RunRecord {
    bool executing = false;
    // Starts the commands Execute is given; without one they are only recorded.
    CommandStarter starter = nullptr;
    bool answer = true;  // what Execute answers
    uint32_t result = 0; // what Execute writes through its result pointer
    unsigned executions = 0;
    std::string lastCommand;
    int lastMode = 0;
};

class Library {
public:
    OutlineStore outlines;
    StringStore strings;
    EditBracket edit;
    RunRecord run;

    // Tree.
    uint32_t RootItem(uint32_t o) const;
    uint32_t Parent(uint32_t o, uint32_t i) const;
    uint32_t FirstChild(uint32_t o, uint32_t i) const;
    uint32_t LastChild(uint32_t o, uint32_t i) const;
    uint32_t NextSibling(uint32_t o, uint32_t i) const;
    uint32_t PreviousSibling(uint32_t o, uint32_t i) const;
    uint32_t FindSubItem(uint32_t o, uint32_t i, int kind) const;
    uint32_t FindNamedChild(uint32_t o, uint32_t i, int sectionKind, const char* name) const;
    int ChildKind(int parentKind, const char* typeName) const;

    // Items.
    int ItemKind(uint32_t o, uint32_t i) const;
    bool KindName(int kind, uint32_t* h);
    bool ItemText(uint32_t o, uint32_t i, int mode, uint32_t* h);
    // A text comes with its number of lines (1 plus its line feeds); a count
    // that disagrees with the text is refused, as for a numbered property.
    bool SetItemText(uint32_t o, uint32_t i, const char* text, int lines);
    bool ItemProperty(uint32_t o, uint32_t i, int kind, int flag, uint32_t* h);
    bool SetItemProperty(uint32_t o, uint32_t i, int kind, const char* text, int lines);
    bool NotifyItemChanged(uint32_t o, uint32_t i, int kind);
    // The notifications naming that kind that the item (item 0: any live item
    // of the outline) received; -1 for an unknown outline.
    int Notifications(uint32_t o, uint32_t i, int kind) const;
    bool NamedProperty(uint32_t o, uint32_t i, const char* name, uint32_t* h);
    bool SetNamedProperty(uint32_t o, uint32_t i, const char* name, const void* data,
                          uint32_t length);
    bool RemoveNamedProperty(uint32_t o, uint32_t i, const char* name);
    bool SetItemClass(uint32_t o, uint32_t i, const char* className);
    bool IsItemProtected(uint32_t o, uint32_t i) const;
    bool MarkItemModified(uint32_t o, uint32_t i, uint32_t flags);
    bool SetDefaultName(uint32_t o, uint32_t i);
    uint32_t PrepareItemText(const char* text);
    uint32_t ParseStatement(const char* text, uint32_t o, uint32_t i, int* kind);
    bool UpdateClassDefinition(uint32_t o, uint32_t i);
    bool RefreshLibrary(uint32_t o, uint32_t i);

    // Editing.
    uint32_t InsertItem(uint32_t o, uint32_t parent, uint32_t after, int kind);
    bool DeleteItem(uint32_t o, uint32_t i);
    uint32_t CopyItem(uint32_t from, uint32_t item, uint32_t to, uint32_t parent, uint32_t after);
    bool CheckLinks(uint32_t o) const;
    bool CheckKinds(uint32_t o) const;
    // The previous mode; false for an unknown outline.
    bool SetOutlineMode(uint32_t o, bool on);
    bool IsEditOpen(uint32_t o) const;
    // False when a bracket is open already.
    bool OpenEdit();
    uint32_t EditMark(uint32_t i);
    // False for a mark that is not of the open bracket.
    bool CloseEdit(uint32_t mark);
    // False when no bracket is open.
    bool EndEdit();
    bool CloseOutline(uint32_t o);
    uint32_t CurrentOutline() const { return outlines.current; }

    // Strings.
    bool SetStringSize(uint32_t* h, uint32_t bytes);
    char* LockString(uint32_t h, uint32_t* length);
    // Only caller-owned strings can be freed.
    bool FreeString(uint32_t h);
    uint32_t ConvertText(uint32_t h);
    uint32_t StringById(int id);
    uint32_t CreateStringArray(int initialCount);
    bool ResizeStringArray(uint32_t a, int first, int count);
    // The array takes the caller-owned string over; refused, the caller keeps it.
    bool SetArrayString(uint32_t a, uint32_t h, int index);
    // The array's own string when *h is 0, else a copy into *h.
    bool GetArrayString(uint32_t a, uint32_t* h, int index);
    bool DestroyStringArray(uint32_t a);

    // Running the designed application.
    bool SetExecuting(bool executing);
    // Records the command, then starts it when a starter is set (the answer and
    // *result are then the start's), else answers what SetExecuteAnswer set.
    bool Execute(const char* command, int mode, uint32_t* result);

    // The library's own API (MervikApi.h), for the IDE and its tests: opening,
    // loading and saving whole outlines, and what the library recorded.
    uint32_t OpenOutline(const std::string& name);
    // A new last child of parent with that text; 0, and no item, when the text is refused.
    uint32_t AddItem(uint32_t o, uint32_t parent, int itemKind, const char* text);
    bool SetCurrentOutline(uint32_t o);
    bool SetItemProtected(uint32_t o, uint32_t i, bool isProtected);
    // The first item of the outline (comments aside) whose text names `name`; 0 for none.
    // A name one item bears is found by the outline's index of names, at the cost of the
    // items that bore it; one several bear, by a walk in outline order.
    uint32_t FindItemByName(uint32_t o, const char* name);
    LoadResult LoadOutlineText(const std::string& text, const std::string& name);
    // A file's whole bytes as other editors leave them (CR LF, a byte-order mark, no
    // last line end); the outline remembers that form and is saved back in it.
    LoadResult LoadOutlineFileText(const std::string& bytes, const std::string& path);
    // The outline as its file holds it, or in its printed form; false for an
    // outline the library does not hold.
    bool OutlineText(uint32_t o, std::string& text) const;
    // One item's property lines as the outline's text holds them (LF ends); false for an
    // unknown item.
    bool PropertyText(uint32_t o, uint32_t i, std::string& text) const;
    bool PrintedOutline(uint32_t o, std::string& text) const;
    // After the outline's text was written out whole: it holds no unsaved change.
    bool MarkSaved(uint32_t o);
    uint32_t ItemModifiedFlags(uint32_t o, uint32_t i) const;
    std::size_t LiveCallerStrings() const { return strings.LiveCallerStrings(); }
    void SetExecuteAnswer(bool answer, uint32_t result);
    void SetCommandStarter(CommandStarter starter) { run.starter = starter; }
    const std::string& LastExecuted() const { return run.lastCommand; }

    // Change records (ChangeHistory.h), for the IDE's undo: a mark, the changes since it,
    // kept as a step or reversed.  A mark of another outline, an ended one or one of a
    // step undone is refused (0, false or -1).
    //
    // A new innermost mark: the outline's changes from now on are recorded under it.
    // 0 for an unknown outline.
    uint32_t MarkChanges(uint32_t o);
    // Ends the innermost open mark.  Inside another mark its changes join that one; else
    // they become a step of their own (asStep), or join the newest step, the outline as
    // it was before that step being what reverses both (none: they are let go of).
    bool KeepChanges(uint32_t o, uint32_t mark, bool asStep);
    // Reverses the changes of the innermost open mark (ending it), or of the newest step
    // while no mark is open (dropping it).  `undone` receives the record that reversed
    // them, for reading what was touched; ForgetChanges then lets go of it.
    bool RevertChanges(uint32_t o, uint32_t mark, ChangeRecord& undone);
    void ForgetChanges(uint32_t o, ChangeRecord& undone);
    // Whether the changes of the innermost mark, or of the newest step while no mark is
    // open, change the outline's text: 1 they do, 0 not, -1 a mark refused.
    int TextChanged(uint32_t o, uint32_t mark);
    // The items the changes since an open mark or of a kept step touched.
    bool ChangedItemsOf(uint32_t o, uint32_t mark, std::vector<ChangedItem>& items);
    std::vector<ChangedItem> ChangedItemsOf(uint32_t o, const ChangeRecord& record) const;
    // The outline's text as it was when the mark was set: every record from it on is
    // reversed, the text read, and the records done again.
    bool TextBefore(uint32_t o, uint32_t mark, std::string& text);

    unsigned classUpdates = 0;
    unsigned libraryRefreshes = 0;

private:
    // The walk in outline order to the first item that bears the name.
    uint32_t FirstNamed(const Outline& open, const std::string& wanted) const;
    Item* Find(uint32_t o, uint32_t i) const { return outlines.FindItem(o, i); }
    Outline& OutlineOf(const Item& item) const { return *outlines.FindOutline(item.outline); }
    // Records, while a mark is set, what reverses the change about to be made to the
    // item's own state, or to the outline's flags.
    void BeforeChange(Item& item);
    void BeforeFlags(Outline& outline);

    uint32_t libraryScratch_ = 0;
    uint32_t nextMark_ = 1;
    std::unordered_map<int, uint32_t> keptById_;
};

// 1 plus the number of line feeds of the text.
int LineCount(const char* text);

// The one library of the process.
Library& TheLibrary();

} // namespace mervik
