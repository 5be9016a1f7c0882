#include "BytePatch.h"

#include "GameFile.h"
#include "core/Exceptions.h"

#include <vector>

namespace brastel {

void BytePatch::Put(std::uint32_t offset, int width, std::uint32_t value, const FileSpan& original)
{
    for (int i = 0; i < width; ++i) {
        const std::uint32_t at = offset + static_cast<std::uint32_t>(i);
        bytes_[at] = Change{static_cast<std::uint8_t>(value >> (8 * i)), original.Byte(at)};
    }
}

void BytePatch::Apply(GameFile& file) const
{
    struct Run {
        std::uint32_t offset;
        std::vector<std::uint8_t> values, old;
    };
    std::vector<Run> runs;
    for (const auto& [offset, change] : bytes_) {
        if (runs.empty() || runs.back().offset + runs.back().values.size() != offset) runs.push_back({offset, {}, {}});
        runs.back().values.push_back(change.value);
        runs.back().old.push_back(change.old);
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        try {
            file.Write(runs[i].offset, runs[i].values.data(), runs[i].values.size());
        } catch (const EInOutError& e) {
            bool restored = true;
            for (std::size_t j = 0; j <= i; ++j) {
                try {
                    file.Write(runs[j].offset, runs[j].old.data(), runs[j].old.size());
                } catch (const EInOutError&) {
                    restored = false;
                }
            }
            throw EInOutError(e.Message() + (restored ? "; nothing was changed"
                                                      : "; the bytes written before could not be restored"));
        }
    }
}

} // namespace brastel
