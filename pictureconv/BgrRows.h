#pragma once
// Where a decoded picture goes: the rows of a Windows bitmap or any other
// buffer laid out like them. Row y (the top row is 0) starts at
// first + y * stride and holds three bytes a pixel, blue, green, red. The
// stride may be negative, as in a bitmap whose rows run bottom up.
#include <cstddef>
#include <cstdint>

struct BgrRows {
    std::uint8_t* first = nullptr;
    std::ptrdiff_t stride = 0;

    std::uint8_t* Row(int y) const { return first + static_cast<std::ptrdiff_t>(y) * stride; }
};
