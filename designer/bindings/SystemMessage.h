// The reason Windows gives for an error code, as a person reads it: "The system cannot
// find the path specified (error 3)" rather than the bare number.
#pragma once

#include <windows.h>

#include <string>

std::string SystemMessage(DWORD code);
