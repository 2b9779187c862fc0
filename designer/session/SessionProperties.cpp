// Editing a component's properties: the module's editor entry, with the designer's
// own window as the owner of the dialog it opens.  Answers given with the command are
// played into that dialog from outside the module.
#include <cstdio>

#include "DialogAutomation.h"
#include "Session.h"

void DesignSession::Properties(const Command& command) {
    HITEM item = Item(command.name);
    if (!IsComponent(item))
        throw CommandError(command.name + " is no CICS component: the module edits only its own");
    DialogAutomation automation(designer_, command.answers);
    if (!command.answers.empty())
        automation.Start();
    else
        std::printf("the dialog waits for you: answer it on the display\n");
    std::fflush(stdout);
    WORD answer = korval_.editorItem(designer_, outline_, item);
    DialogAutomation::Outcome outcome;
    if (!command.answers.empty())
        outcome = automation.Finish();
    for (const std::string& step : outcome.log)
        std::printf("  %s\n", step.c_str());
    std::printf("NWinPropEditorItem(%s) = %u\n", command.name.c_str(), answer);
    if (!command.answers.empty() && !outcome.ok)
        throw CommandError("properties " + command.name + ": " + outcome.message);
}
