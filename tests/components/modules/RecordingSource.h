// The recording data-source modules' own exports, through which a test reads
// back the calls and sets what the entries answer.  Loaded by name: the
// pointer types are those a test finds with GetProcAddress.
#pragma once

// What the formatting entries answer, so that a test sees them passed back.
#define RECORDING_VISUALIZER_ANSWER 17
#define RECORDING_COMMANDER_ANSWER 23
// The one window kind the visualizer check accepts: a data field.
#define RECORDING_VALID_KIND 4

// The number of calls recorded since the module was loaded or last reset.
typedef int (*PFN_RecordedCallCount)(void);
// The entry's name and up to valueRoom of its values; the number of values, or -1.
typedef int (*PFN_RecordedCall)(int index, char* entry, int entrySize, unsigned long long* values,
                                int valueRoom);
// Forgets the calls; the items and values to list are the texts separated by
// line feeds, and the items entries answer itemsAnswer (-1: as many as stored).
typedef void (*PFN_ResetRecording)(const char* items, const char* values, int itemsAnswer);
