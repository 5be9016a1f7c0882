#pragma once
// FNV-1a, 64 bits: a quick hash of bytes, for lookups and short names.
#include <cstdint>
#include <string_view>

inline constexpr std::uint64_t kFnv1aOffsetBasis = 14695981039346656037ULL;
inline constexpr std::uint64_t kFnv1aPrime = 1099511628211ULL;

// The hash of the bytes, each passed through transform first: with
// AsciiLower, say, texts that differ only in letter case hash alike.
template <class Transform>
constexpr std::uint64_t Fnv1a64(std::string_view bytes, Transform transform)
{
    std::uint64_t h = kFnv1aOffsetBasis;
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(transform(c))) * kFnv1aPrime;
    return h;
}

constexpr std::uint64_t Fnv1a64(std::string_view bytes)
{
    return Fnv1a64(bytes, [](char c) { return c; });
}

// The published test values.
static_assert(Fnv1a64("") == 0xcbf29ce484222325ULL);
static_assert(Fnv1a64("a") == 0xaf63dc4c8601ec8cULL);
static_assert(Fnv1a64("foobar") == 0x85944171f73967e8ULL);
