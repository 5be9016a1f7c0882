// read-file PATH: reads PATH as the system reads each of its INI files and
// prints it, for tests that watch or disturb the reader on its way. Ends
// with 0 when read, otherwise with 1 and the reason on the error stream.
#include "core/FileReader.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: read-file PATH\n");
        return 2;
    }
    std::string contents, reason;
    if (!ReadWholeFile(argv[1], contents, &reason)) {
        std::fprintf(stderr, "%s\n", reason.c_str());
        return 1;
    }
    std::fwrite(contents.data(), 1, contents.size(), stdout);
    return 0;
}
