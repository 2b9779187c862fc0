// Editing a component's properties: the module's editor entry, with the designer's
// own window as the owner of the dialog it opens.  Answers given with the command are
// played into that dialog from outside the module.
#include <cstdio>

#include "DialogAutomation.h"
#include "DialogRecorder.h"
#include "Session.h"

void DesignSession::Properties(const Command& command) {
    HITEM item = Item(command.name);
    if (!IsComponent(item))
        throw CommandError(command.name + " is no CICS component: the module edits only its own");
    if (command.answers.empty() && !nobodyAnswers_.empty())
        throw CommandError(
            "properties " + command.name + " without answers: nobody can answer its dialog here (" +
            nobodyAnswers_ +
            "). Give the answers after the command, one a line, ended by ok or cancel "
            "('help properties' lists the controls), or run 'tools/run design' to answer it "
            "on your own display");
    DialogAutomation automation(designer_, command.answers);
    if (!command.answers.empty())
        automation.Start();
    else
        std::printf("the dialog waits for you: answer it on the display\n");
    std::fflush(stdout);
    std::string code = CodeOf(item);
    // What the person answers is taken down, so that the command replays with its answers.
    DialogRecorder recorder(designer_);
    WORD answer = korval_.editorItem(designer_, outline_, item);
    if (command.answers.empty()) {
        personAnswers_ = recorder.Answers();
        std::string given;
        for (const Command& each : personAnswers_)
            given += (given.empty() ? "" : "; ") + each.text;
        if (!given.empty())
            std::printf("answered at the display: %s\n", given.c_str());
        if (!recorder.Unwritable().empty())
            std::fprintf(stderr,
                         "designer: the text of control %s holds a '\"', which no script line "
                         "can hold: the recorded answers leave it out\n",
                         recorder.Unwritable().c_str());
    }
    DialogAutomation::Outcome outcome;
    if (!command.answers.empty())
        outcome = automation.Finish();
    for (const std::string& step : outcome.log)
        std::printf("  %s\n", step.c_str());
    std::printf("NWinPropEditorItem(%s) = %u\n", command.name.c_str(), answer);
    if (answer != 0)
        SayWhenNoCode("NWinPropEditorItem", item, code);
    if (!command.answers.empty() && !outcome.ok)
        throw CommandError("properties " + command.name + ": " + outcome.message);
}
