#pragma once
// FNV-1a, 64 bits: a quick hash of a text.
#include <cstdint>
#include <string_view>

constexpr std::uint64_t Fnv1a(std::string_view text)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return h;
}
