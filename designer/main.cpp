// designer.exe: the IDE stand-in.  Loads MERVIK11.DLL and KORVAL11.DLL as the IDE
// does and runs a design session on an outline, from a script, the command line or
// a prompt.
#include <windows.h>

#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "KorvalBinding.h"
#include "MervikBinding.h"
#include "ModuleReport.h"
#include "SessionRunner.h"
#include "SurfaceWindow.h"

namespace {

// Printed for --help together with the session's command help, and after a bad argument.
const char kUsage[] =
    "usage: designer [--module PATH] [--mervik PATH] [--exports] [--strict] [--recover]\n"
    "                [--timings]\n"
    "                [OUTLINE [--script FILE | -c COMMAND... | --surface | --open WINDOW\n"
    "                 --call ENTRY ITEM --save FILE]]\n"
    "  Loads MERVIK11.DLL and KORVAL11.DLL (default: beside designer.exe) with LoadLibraryA\n"
    "  and finds their entries as the IDE does.  Without OUTLINE it prints what the module\n"
    "  shows the IDE.  With OUTLINE it runs a design session on it:\n"
    "  --script FILE      the commands of FILE, one a line (# starts a comment)\n"
    "  -c COMMAND         a command (repeatable), run in order\n"
    "  --surface          the design surface: a main window worked with the mouse, its\n"
    "                     gestures and typed commands run as the commands above\n"
    "  (none of these)    a prompt on standard input\n"
    "  --open, --call, --save  the same as -c \"open WINDOW\", \"call ENTRY ITEM\", \"save FILE\"\n"
    "  --exports          prints KORVAL11.DLL's export table\n"
    "  --strict           a command that leaves caller-owned host strings behind fails\n"
    "  --recover          first replays OUTLINE.journal, left by a session that did not\n"
    "                     end, onto OUTLINE (the same as a first command \"recover\")\n"
    "  --timings          prints each command's time inside the designer to standard\n"
    "                     error after it, as \"time: MILLISECONDS COMMAND\"; on the surface\n"
    "                     from the gesture's last key or button to the window painted\n"
    "  --module, --mervik the DLLs to load instead of those beside designer.exe\n"
    "Exit code: 0 done, 1 a command failed or a file did not load, 2 a usage or script error.\n\n";

// The module names default to bare file names for LoadLibraryA; --open, --save and --call are
// stored in commands beside each -c.
struct Options {
    std::string module = "KORVAL11.DLL";
    std::string mervik = "MERVIK11.DLL";
    bool exports = false;
    bool strict = false;
    bool surface = false;
    bool recover = false;
    bool timings = false;
    std::string outline;
    std::string script;
    std::vector<std::string> commands;
};

// 0 when the arguments were read, -1 after --help, else the exit code.
int ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A flag that needs a value but comes last is treated as unknown and gives kExitUsage.
        bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs(CommandHelp().c_str(), stdout);
            return -1;
        } else if (arg == "--module" && hasValue) {
            options.module = argv[++i];
        } else if (arg == "--mervik" && hasValue) {
            options.mervik = argv[++i];
        } else if (arg == "--exports") {
            options.exports = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--surface") {
            options.surface = true;
        } else if (arg == "--recover") {
            options.recover = true;
        } else if (arg == "--timings") {
            options.timings = true;
        } else if (arg == "--script" && hasValue) {
            options.script = argv[++i];
        } else if (arg == "-c" && hasValue) {
            options.commands.push_back(argv[++i]);
        } else if (arg == "--open" && hasValue) {
            // --open, --save and --call become the same command lines as -c, with the argument
            // quoted, so they run in order among the -c commands: --open Main gives open "Main".
            options.commands.push_back(std::string("open \"") + argv[++i] + "\"");
        } else if (arg == "--save" && hasValue) {
            options.commands.push_back(std::string("save \"") + argv[++i] + "\"");
        } else if (arg == "--call" && i + 2 < argc) {
            options.commands.push_back(std::string("call ") + argv[i + 1] + " \"" + argv[i + 2] +
                                       "\"");
            i += 2;
        } else if (arg[0] != '-' && options.outline.empty()) {
            options.outline = arg;
        } else {
            std::fprintf(stderr, "designer: unknown or incomplete argument '%s'\n%s", argv[i],
                         kUsage);
            return kExitUsage;
        }
    }
    // Checked after the loop, so the order of the flags does not matter; since --open, --save and
    // --call fill commands, they also clash with --script.
    if (!options.script.empty() && !options.commands.empty()) {
        std::fprintf(stderr, "designer: give a script or commands, not both\n");
        return kExitUsage;
    }
    // The surface takes no queued commands, so even --open or --save is refused together with it.
    if (options.surface && (!options.script.empty() || !options.commands.empty())) {
        std::fprintf(stderr, "designer: the surface takes its commands from the mouse and its "
                             "command line, not a script or -c\n");
        return kExitUsage;
    }
    // --recover needs the outline whose journal it replays.
    if (options.outline.empty() && (!options.script.empty() || !options.commands.empty() ||
                                    options.surface || options.recover)) {
        std::fprintf(stderr, "designer: the commands need an OUTLINE to work on\n");
        return kExitUsage;
    }
    return 0;
}

// Leaves every message to the default handling.
LRESULT CALLBACK DesignerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// The IDE's main window: it owns the dialogs the module opens.
// Why no person can answer a dialog the module opens; empty when one can.
std::string WhyNobodyAnswers(const Options& options) {
    // The checks run in this order and the first that holds gives the reason: a script, then -c
    // commands, then a standard input that is no terminal, then a non-empty
    // KORVAL_PRIVATE_DISPLAY.
    if (!options.script.empty())
        return "the commands come from a script";
    if (!options.commands.empty())
        return "the commands come from the command line";
    if (!_isatty(_fileno(stdin)))
        return "standard input is no terminal";
    // tools/run draws on a display of its own that nobody looks at.
    if (const char* display = std::getenv("KORVAL_PRIVATE_DISPLAY"))
        if (*display != '\0')
            return "the display is tools/run's private one, which nobody sees";
    return std::string();
}

HWND CreateDesignerWindow(const std::string& outline) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DesignerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = "KorvalDesigner";
    // A failed registration, such as a class already registered, is not checked; the caller only
    // sees whether CreateWindowExA returns null.
    RegisterClassA(&wc);
    std::string title = "designer - " + outline;
    // Without WS_VISIBLE the 640 by 480 window is created hidden.
    return CreateWindowExA(0, wc.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                           nullptr, nullptr, wc.hInstance, nullptr);
}

// The main window a person works with the mouse; the session runs its gestures.
int DesignOnSurface(const Options& options, const MervikBinding& mervik,
                    const KorvalBinding& korval, const CommandTiming& timing) {
    SurfaceWindow surface;
    // The surface creates its own window, which is then handed to the session.
    HWND window = surface.Create(options.outline, korval);
    if (window == nullptr) {
        std::fprintf(stderr, "designer: cannot create the design surface's window\n");
        return kExitFailed;
    }
    DesignSession session(mervik, korval, window);
    session.SetStrict(options.strict);
    // Only the private display is given as a reason nobody can answer, since ReadOptions refuses a
    // script or -c together with --surface and no terminal check is made here.
    if (const char* display = std::getenv("KORVAL_PRIVATE_DISPLAY"))
        if (*display != '\0')
            session.SetNobodyAnswers("the display is tools/run's private one, which nobody sees");
    std::string error;
    if (!session.Open(options.outline, error)) {
        std::fprintf(stderr, "designer: %s\n", error.c_str());
        // After a failed open the window is destroyed here, because the surface never runs.
        DestroyWindow(window);
        return kExitFailed;
    }
    // A zero from the surface's run gives kExitDone, anything else kExitFailed.
    return surface.Run(session, timing) == 0 ? kExitDone : kExitFailed;
}

int Design(const Options& options, const MervikBinding& mervik, const KorvalBinding& korval) {
    CommandTiming timing;
    // Timing is enabled before either path, so the surface and the command runners both get it.
    if (options.timings)
        timing.Enable();
    if (options.surface)
        return DesignOnSurface(options, mervik, korval, timing);
    HWND designer = CreateDesignerWindow(options.outline);
    if (designer == nullptr) {
        std::fprintf(stderr, "designer: cannot create the designer's window\n");
        return kExitFailed;
    }
    // Starts as failed, so a refused Open exits with kExitFailed.
    int code = kExitFailed;
    {
        DesignSession session(mervik, korval, designer);
        session.SetStrict(options.strict);
        session.SetNobodyAnswers(WhyNobodyAnswers(options));
        std::string error;
        if (!session.Open(options.outline, error)) {
            std::fprintf(stderr, "designer: %s\n", error.c_str());
        } else if (options.recover &&
                   (code = RunLines(session, {"recover"}, "--recover", timing)) != 0) {
            // nothing more runs on a session whose recovery failed
        } else if (!options.script.empty()) {
            code = RunScriptFile(session, options.script, timing);
        } else if (!options.commands.empty()) {
            code = RunLines(session, options.commands, "command", timing);
        } else {
            // With neither a script nor commands, commands are read from standard input.
            code = RunPrompt(session, stdin, timing);
        }
    }
    DestroyWindow(designer);
    return code;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    // The -1 returned after --help exits with kExitDone.
    if (int code = ReadOptions(argc, argv, options))
        return code < 0 ? kExitDone : code;

    // MERVIK11.DLL first: KORVAL11.DLL imports it, and the IDE has it loaded already.
    MervikBinding mervik;
    if (!mervik.Load(options.mervik.c_str()))
        return kExitFailed;
    KorvalBinding korval;
    if (!korval.Load(options.module.c_str()))
        return kExitFailed;
    if (options.exports)
        PrintExportTable(korval.module);
    int code = kExitDone;
    // Without an outline only the module report runs, and any missing entry fails the run.
    if (options.outline.empty())
        code = ShowModule(korval.module) == 0 ? kExitDone : kExitFailed;
    else
        code = Design(options, mervik, korval);
    // Standard output is flushed before the module is unloaded and the code returned.
    std::fflush(stdout);
    FreeLibrary(korval.module);
    return code;
}
