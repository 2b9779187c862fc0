// The preview of a copybook's data items for a Program Service: each item as DSITEMS will
// hold it beside the COBOL entry it came from, every entry that gave none with the reason,
// and a check box per item with which the person ticks the inputs.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "Copybook.h"

// Shows the preview as a modal dialog over owner.  True when the person chose OK, with
// the COBOL names of the ticked items in inputs (each once); false when they cancelled.
bool PickInputs(HWND owner, const std::string& file, const copybook::Reading& reading,
                std::vector<std::string>& inputs);
