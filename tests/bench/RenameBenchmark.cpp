// The rename of a component over a form of 10^4 to 10^6 outline items, run
// under Wine by `tools/run bench-rename`, which times `sed 's/OLD/NEW/'` over
// the same outlines' saved text beside it.  Not a test: it measures and
// prints, and the figures go to the README's performance section.
//
//   rename_benchmark.exe FOLDER REPEATS SIZE...
//   rename_benchmark.exe --outline FILE WINDOW OLD NEW REPEATS
//
// For each size it writes FOLDER/rename_SIZE.outline (the form before the
// rename, the text sed is given) and FOLDER/rename_SIZE.renamed.outline (the
// outline after the kit's rename, to compare with sed's), then prints one line:
//   rename SIZE REPLACEMENTS MEDIAN_MS MS...
// With --outline it renames OLD to NEW in WINDOW of an outline file of its
// caller's (`tools/run bench-designer` times the designer's rename on the same
// form) and prints the same line with the file's name in place of SIZE.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "HostOutline.h"
#include "KItem.h"
#include "MervikApi.h"
#include "SymbolRename.h"

using cics::RenameSymbol;

namespace {

// A form of `items` outline items (the form included): the data source cics1,
// then wired push buttons and fields whose names, titles, SOURCE and
// generated statements mention it, as the module writes them.
std::string FormText(int items) {
    std::string text = "Application App\n"
                       "  FormWindow frmOrders\n"
                       "    Contents\n"
                       "      CustomControl cics1\n"
                       "        @\"DATASOURCE\" \"YES\\0\"\n"
                       "        @\"TRANSACTION\" \"YES\\0\"\n";
    int made = 3; // the form, its contents and the component
    for (int k = 1; made < items; ++k) {
        std::string n = std::to_string(k);
        if (items - made >= 6) {
            text += "      PushButton pb" + n +
                    "Invoke_cics1\n"
                    "        =232 \"Invoke cics1\"\n"
                    "        @\"CMDID\" \"4\\0\"\n"
                    "        @\"COMMAND\" \"Invoke\\0\"\n"
                    "        @\"SOURCE\" \"cics1\\0\"\n"
                    "        MessageActions\n"
                    "          On DVM_Create\n"
                    "            Set m_hWndSource = cics1\n"
                    "            Call DovSendClassMessage(m_hWndSource, ZOM_Register, " +
                    n +
                    ")\n"
                    "      DataField df" +
                    n +
                    "NAME_cics1\n"
                    "        @\"ITEM\" \"NAME\\0\"\n"
                    "        @\"SOURCE\" \"cics1\\0\"\n";
            made += 6;
        } else {
            text += "      DataField dfTotal" + n + "\n";
            ++made;
        }
    }
    return text;
}

HOUTLINE Load(const std::string& path) {
    int line = 0;
    char message[256] = "";
    HOUTLINE outline = MervikLoadOutlineFile(path.c_str(), &line, message, sizeof message);
    if (outline == 0)
        std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, message);
    return outline;
}

// The kit's rename, each run on the outline freshly loaded from `before`; the last
// run's result is saved to `after` when one is named.  Prints the median and each run.
bool TimeRename(const std::string& label, const std::string& before, const std::string& after,
                const std::string& window, const std::string& from, const std::string& to,
                int repeats) {
    std::vector<double> times;
    int replaced = 0;
    for (int run = 0; run < repeats; ++run) {
        HOUTLINE outline = Load(before);
        if (outline == 0)
            return false;
        HITEM item = MervikFindItemByName(outline, window.c_str());
        if (item == 0) {
            std::fprintf(stderr, "%s has no item named %s\n", before.c_str(), window.c_str());
            HostCloseOutline(outline);
            return false;
        }
        CKItem form(outline, item);
        double t0 = Now();
        replaced = RenameSymbol(form, from.c_str(), to.c_str(), 1, 1);
        double t1 = Now();
        times.push_back((t1 - t0) * 1e3);
        if (run == repeats - 1 && !after.empty() &&
            !MervikSaveOutlineFile(outline, after.c_str())) {
            std::fprintf(stderr, "cannot save %s\n", after.c_str());
            return false;
        }
        HostCloseOutline(outline);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("rename %s %d %.3f", label.c_str(), replaced, sorted[sorted.size() / 2]);
    for (double time : times)
        std::printf(" %.3f", time);
    std::printf("\n");
    std::fflush(stdout);
    return true;
}

bool Run(const std::string& folder, int repeats, int items) {
    std::string before = folder + "/rename_" + std::to_string(items) + ".outline";
    std::string after = folder + "/rename_" + std::to_string(items) + ".renamed.outline";
    {
        int line = 0;
        char message[256] = "";
        HOUTLINE outline =
            MervikLoadOutlineText(FormText(items).c_str(), &line, message, sizeof message);
        if (outline == 0 || !MervikSaveOutlineFile(outline, before.c_str())) {
            std::fprintf(stderr, "cannot make %s (line %d: %s)\n", before.c_str(), line, message);
            return false;
        }
        HostCloseOutline(outline);
    }
    return TimeRename(std::to_string(items), before, after, "frmOrders", "cics1", "cics2", repeats);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 7 && std::string(argv[1]) == "--outline")
        return TimeRename(argv[2], argv[2], std::string(), argv[3], argv[4], argv[5],
                          std::max(1, std::atoi(argv[6])))
                   ? 0
                   : 1;
    if (argc < 4) {
        std::fprintf(stderr, "usage: rename_benchmark FOLDER REPEATS SIZE...\n"
                             "       rename_benchmark --outline FILE WINDOW OLD NEW REPEATS\n");
        return 2;
    }
    int repeats = std::max(1, std::atoi(argv[2]));
    for (int arg = 3; arg < argc; ++arg)
        if (!Run(argv[1], repeats, std::atoi(argv[arg])))
            return 1;
    return 0;
}
