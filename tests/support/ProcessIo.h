#pragma once
// What this process has read, for tests that show a reader stops early.
#include <cstdint>
#include <fstream>
#include <string>

// The bytes this process, and the children it has collected, have read so
// far (rchar of /proc/self/io).
inline std::uint64_t BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string field;
    std::uint64_t value = 0;
    while (io >> field >> value)
        if (field == "rchar:") return value;
    return 0;
}
