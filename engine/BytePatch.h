#pragma once
// The bytes an export changes in gp2.exe, collected before anything is
// written. Applying writes each run of adjacent bytes at once; when a write
// fails, the bytes already written get their old values back, so gp2.exe
// is never left half-patched.
#include "FileSpan.h"

#include <cstdint>
#include <map>

namespace brastel {

class GameFile;

class BytePatch {
public:
    // The low width bytes of value at offset, least significant first; the
    // old bytes come from original, which must hold them. A later value at
    // the same byte replaces an earlier one.
    void Put(std::uint32_t offset, int width, std::uint32_t value, const FileSpan& original);

    std::size_t Size() const { return bytes_.size(); }
    void Apply(GameFile& file) const;

private:
    struct Change {
        std::uint8_t value;
        std::uint8_t old;
    };
    std::map<std::uint32_t, Change> bytes_;
};

} // namespace brastel
