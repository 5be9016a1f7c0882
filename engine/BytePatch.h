#pragma once
// The bytes an export changes in gp2.exe, collected before anything is
// written. Applying writes each table's span at once: the bytes between two
// values are written back as they were just read, so the file's contents
// change only at the values; then the file is flushed to the disk. When a
// write fails, the bytes already written are given their old values back and
// flushed, and the error says that nothing was changed; where writing them
// back fails, it says that they could not be restored, for gp2.exe may then
// be half-patched, and where only their flush fails, that they may not have
// reached the disk. Each such error holds the failure alone nested in it.
#include "FileSpan.h"

#include <cstdint>
#include <vector>

namespace brastel {

class GameFile;

class BytePatch {
public:
    // The low width bytes of value at offset, least significant first; the
    // old bytes come from original, which must hold them. A later value at
    // the same byte replaces an earlier one. original must live until Apply.
    void Put(std::uint32_t offset, int width, std::uint32_t value, const FileSpan& original);

    void Apply(GameFile& file) const;

private:
    struct Change {
        std::uint32_t offset;
        std::uint8_t value;
        std::uint8_t old;
    };
    std::vector<Change> bytes_; // in the order put
    std::vector<const FileSpan*> spans_; // where the bytes between values come from
};

} // namespace brastel
