// A session written down as a script: what was done by hand (at the prompt, on the design
// surface) becomes a script that replays it, a reproducible test of the same design.
#include <cstdio>

#include "Session.h"

void DesignSession::WriteScript(const Command& command) const {
    // The journal's own form: each command as its script line, its dialog answers under it.
    std::string text = "# designer script: the changes made to " + path_ +
                       " in a session; 'designer " + path_ + " --script " + command.value +
                       "' replays them onto it as it was opened\n";
    for (const Command& change : script_)
        text += ScriptLines(change);
    std::string error;
    if (!WriteWholeFile(command.value, text, error))
        throw CommandError("the script is not saved: " + error);
    std::printf("script of %zu commands saved to %s\n", script_.size(), command.value.c_str());
}
