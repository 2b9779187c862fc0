// outline_writer.exe: saves a large outline through MERVIK11.DLL for the tests that
// kill a save half-way or fill the disk under it.
//
//   outline_writer TARGET ITEMS          saves version a, then b, then a ... until it is
//                                        killed; "ready" before the first, "saved X" after each
//   outline_writer TARGET ITEMS once     saves version a once: "saved a", or "failed: error
//                                        CODE: REASON" and exit code 1
//   outline_writer TARGET ITEMS expect   writes versions a and b to TARGET.a and TARGET.b
//                                        and the old outline to TARGET.old, without the library
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "MervikApi.h"
#include "WriterOutlines.h"

namespace {

DWORD Load(char version, int items) {
    int line = 0;
    char message[256] = {};
    DWORD outline = MervikLoadOutlineText(WriterOutline(version, items).c_str(), &line, message,
                                          sizeof message);
    if (outline == 0) {
        std::printf("version %c does not load: line %d: %s\n", version, line, message);
        std::exit(2);
    }
    return outline;
}

bool Save(DWORD outline, char version, const char* target) {
    if (MervikSaveOutlineFile(outline, target)) {
        std::printf("saved %c\n", version);
        return true;
    }
    DWORD error = GetLastError();
    char reason[512] = {};
    MervikSaveFailure(reason, sizeof reason);
    std::printf("failed: error %lu: %s\n", static_cast<unsigned long>(error), reason);
    return false;
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0); // each line reaches the test before a kill
    if (argc < 3) {
        std::printf("usage: outline_writer TARGET ITEMS [once|expect]\n");
        return 2;
    }
    const char* target = argv[1];
    int items = std::atoi(argv[2]);
    std::string mode = argc > 3 ? argv[3] : "";
    if (mode == "expect") {
        Write(std::string(target) + ".a", WriterOutline('a', items));
        Write(std::string(target) + ".b", WriterOutline('b', items));
        Write(std::string(target) + ".old", OldOutline());
        return 0;
    }
    DWORD a = Load('a', items);
    if (mode == "once")
        return Save(a, 'a', target) ? 0 : 1;
    DWORD b = Load('b', items);
    std::printf("ready\n");
    for (;;)
        if (!Save(a, 'a', target) || !Save(b, 'b', target))
            return 1;
}
