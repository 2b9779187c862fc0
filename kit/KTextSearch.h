// The name filters' searches and comparisons over the texts of a whole walk.
// Each answers exactly what the framework string's Find, MakeUpper and
// CompareNoCase would answer together, but without a copy of the text and
// without a system call per byte: the case mapping and the code page's lead
// bytes are looked up in tables made once.  Under a code page with
// double-byte characters they take the framework string's own way, whose
// walk over whole characters they would otherwise have to repeat.
#pragma once

#include "CString.h"

// The position of the first occurrence of the pattern in the text, as
// text.Find(pattern) answers; with upperCase, as the Find of an upper-cased
// copy of the text (MakeUpper) answers, the pattern being upper-cased already.
int FindPattern(const CString& text, const CString& pattern, BOOL upperCase);
// The same over length characters that need not be a framework string.
int FindPattern(const char* text, int length, const CString& pattern, BOOL upperCase);
// As text.CompareNoCase(other) == 0.
BOOL EqualsIgnoringCase(const CString& text, const CString& other);
// Replaces count bytes at pos by the replacement, in the text's own buffer
// (which grows only when the result is longer than any text it held before).
void ReplaceAt(CString& text, int pos, int count, const CString& replacement);
