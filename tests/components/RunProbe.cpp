// A program for the test-run tests: writes the command line it was started
// with into the file its first argument names, and ends.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr)
        return 1;
    std::fputs(GetCommandLineA(), out);
    std::fclose(out);
    return 0;
}
