#pragma once
// One value of a game table: where it lies in gp2.exe, how wide it is, and
// the section and key under which it travels in its exchange file.
#include <cstdint>
#include <string>

namespace brastel {

struct ValueField {
    std::string section;
    const char* key;
    std::uint32_t offset;
    int width; // 1 or 2 bytes, little-endian
};

} // namespace brastel
