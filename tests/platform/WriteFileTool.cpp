// write-file PATH TEXT: writes TEXT into PATH as the system writes each of
// its files, for tests that kill the writer on its way. Ends with 0 when
// written, otherwise with 1 and the message on the error stream.
#include "core/FileWriter.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: write-file PATH TEXT\n");
        return 2;
    }
    try {
        WriteFileAtomically(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
