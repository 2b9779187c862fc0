// MERVIK11.DLL's own API, exported by name, for the designer and the tests:
// opening, building, loading, saving and printing outlines, design windows and
// diagnostics.  Handles are those of the outline operations (HostOutline.h).
#pragma once

#include <windows.h>

#ifdef MERVIK11_BUILD
#define MERVIKAPI extern "C" __declspec(dllexport)
#else
#define MERVIKAPI extern "C" __declspec(dllimport)
#endif

// A new empty outline (its root only); it becomes the current outline.
MERVIKAPI DWORD MervikOpenOutline(const char* name);
MERVIKAPI BOOL MervikSetCurrentOutline(DWORD outline);
// Appends an item of that kind and text as the parent's last child; 0 on failure.
MERVIKAPI DWORD MervikAddItem(DWORD outline, DWORD parent, int kind, const char* text);
MERVIKAPI BOOL MervikSetItemProtected(DWORD outline, DWORD item, BOOL isProtected);
// The first item in outline order whose name (text up to ':', '!', blank or tab) matches.
MERVIKAPI DWORD MervikFindItemByName(DWORD outline, const char* name);

// Loads an outline text (file or memory) as a new current outline.  A malformed text
// gives 0, its line number through *errorLine and the reason in message (printable,
// cut to the buffer).  Lines may end in CR LF, a file may begin with a UTF-8
// byte-order mark and lack a line end after its last line; an empty file is refused.
MERVIKAPI DWORD MervikLoadOutlineFile(const char* path, int* errorLine, char* message,
                                      int messageSize);
MERVIKAPI DWORD MervikLoadOutlineText(const char* text, int* errorLine, char* message,
                                      int messageSize);
// Writes the outline's text to path whole or not at all, the way its file was found
// (line ends, byte-order mark), keeping the previous file as path.bak.  FALSE leaves
// path as it was, with the system's code for GetLastError and the reason in words
// for MervikSaveFailure.
MERVIKAPI BOOL MervikSaveOutlineFile(DWORD outline, const char* path);
// Why the process's last MervikSaveOutlineFile failed ("" after one that succeeded),
// copied as MervikSaveOutlineText copies.
MERVIKAPI int MervikSaveFailure(char* buffer, int size);
// These copy the text into buffer (when it fits with its NUL) and answer its length
// without the NUL, or -1 for an unknown outline.
MERVIKAPI int MervikSaveOutlineText(DWORD outline, char* buffer, int size);
MERVIKAPI int MervikPrintOutline(DWORD outline, char* buffer, int size);
// One item's properties as the outline's text holds them, a line each (=KIND "TEXT",
// @"NAME" "BYTES"), copied as MervikSaveOutlineText copies; -1 for an unknown item.
MERVIKAPI int MervikItemPropertyText(DWORD outline, DWORD item, char* buffer, int size);

// Opens the design windows of a top-level window item; its window, or null.
MERVIKAPI HWND MervikOpenDesignWindows(DWORD outline, DWORD item);

// The number of live host strings owned by callers.
MERVIKAPI DWORD MervikLiveStringCount(void);
// How many change notifications (HostNotifyItemChanged) naming that kind the
// item received (item 0: any live item of the outline); -1 for an unknown outline.
MERVIKAPI int MervikNotificationCount(DWORD outline, DWORD item, int kind);
// What HostExecute answers and writes, and the last command line it received.
// It records the command and answers as set here unless it is told to start
// commands: it then starts each as a process, answers whether it started and
// writes the process id.
MERVIKAPI void MervikSetExecuteAnswer(BOOL answer, DWORD result);
MERVIKAPI void MervikSetExecuteStarts(BOOL start);
// The flags HostMarkItemModified has set on the item (0 for an unknown item).
MERVIKAPI DWORD MervikItemModifiedFlags(DWORD outline, DWORD item);
MERVIKAPI int MervikLastExecuted(char* buffer, int size);

// Change records, for the IDE's diff and undo: the IDE sets a mark before a command,
// and the library records from then on what reverses each change to the outline (an
// item's text and properties as they were before its first change, an inserted item, a
// deleted item kept whole with its place, the outline's saved state), at the cost of
// what changed.  A mark ended as a step can be undone later, newest step first.  Marks
// nest; a mark of another outline, an ended one or an undone step's is refused.
//
// A new innermost mark on the outline; 0 for an unknown outline.
MERVIKAPI DWORD MervikMarkChanges(DWORD outline);
// Ends the innermost mark.  Inside another mark its changes join that one; else they
// become a step that MervikRevertChanges can undo (asStep TRUE), or join the newest step
// (FALSE: a command that changed no text, undone with the step before it).
MERVIKAPI BOOL MervikKeepChanges(DWORD outline, DWORD mark, BOOL asStep);
// Reverses the changes since the innermost mark (ending it), or those of the newest step
// while no mark is open (undo, dropping it), and brings the design windows of what it
// touched up to date.
MERVIKAPI BOOL MervikRevertChanges(DWORD outline, DWORD mark);
// Whether the changes since the innermost mark (or of the newest step) change the
// outline's text: 1 they do, 0 not (a value written as it was), -1 a mark refused.
MERVIKAPI int MervikTextChanged(DWORD outline, DWORD mark);
// The items the changes since a mark (or of a kept step) touched, each once, in the
// order first touched: up to size of them into items, and into how 1 changed, 2 inserted
// (there now), 3 deleted (gone now).  Answers their number, or -1 for a mark refused.
MERVIKAPI int MervikChangedItems(DWORD outline, DWORD mark, DWORD* items, int* how, int size);
// Brings the design windows of what the changes since a mark (or of a kept step)
// touched up to date, and no others; answers how many windows that made, rebuilt,
// updated or destroyed, or -1 for a mark refused.
MERVIKAPI int MervikRefreshDesignWindows(DWORD outline, DWORD mark);
// The outline's text (as MervikSaveOutlineText gives it) as it was when the mark was
// set, read by reversing every change since and doing them again; copied as
// MervikSaveOutlineText copies, -1 for a mark refused.
MERVIKAPI int MervikTextBeforeChanges(DWORD outline, DWORD mark, char* buffer, int size);
