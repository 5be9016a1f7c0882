#include "BytePatch.h"

#include "GameFile.h"
#include "core/Exceptions.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace brastel {

void BytePatch::Put(std::uint32_t offset, int width, std::uint32_t value, const FileSpan& original)
{
    for (int i = 0; i < width; ++i) {
        const std::uint32_t at = offset + static_cast<std::uint32_t>(i);
        bytes_.push_back(Change{at, static_cast<std::uint8_t>(value >> (8 * i)), original.Byte(at)});
    }
    if (std::find(spans_.begin(), spans_.end(), &original) == spans_.end()) spans_.push_back(&original);
}

namespace {

// The changes by offset, the one put last winning where several hit a byte.
template <class C>
std::vector<C> Distinct(std::vector<C> changes)
{
    std::stable_sort(changes.begin(), changes.end(), [](const C& a, const C& b) { return a.offset < b.offset; });
    std::vector<C> out;
    out.reserve(changes.size());
    for (const C& c : changes) {
        if (!out.empty() && out.back().offset == c.offset)
            out.back() = c;
        else
            out.push_back(c);
    }
    return out;
}

} // namespace

void BytePatch::Apply(GameFile& file) const
{
    struct Run {
        std::uint32_t offset;
        std::vector<std::uint8_t> values, old;
    };
    std::vector<Run> runs;
    for (const Change& change : Distinct(bytes_)) {
        const std::uint32_t offset = change.offset;
        if (!runs.empty()) {
            // Join the gap to the run when one span read holds it all.
            Run& run = runs.back();
            const std::uint32_t end = run.offset + static_cast<std::uint32_t>(run.values.size());
            for (const FileSpan* span : spans_) {
                if (end >= offset || !span->Holds(end, offset - end)) continue;
                const std::uint8_t* gap = span->Data(end);
                run.values.insert(run.values.end(), gap, gap + (offset - end));
                run.old.insert(run.old.end(), gap, gap + (offset - end));
                break;
            }
        }
        if (runs.empty() || runs.back().offset + runs.back().values.size() != offset) runs.push_back({offset, {}, {}});
        runs.back().values.push_back(change.value);
        runs.back().old.push_back(change.old);
    }
    // Gives the bytes written so far their old values back: the runs before
    // run `last` whole, and the first `begun` bytes of that run; then flushes
    // them. What became of gp2.exe, for the message.
    const auto restore = [&](std::size_t last, std::size_t begun) -> const char* {
        try {
            for (std::size_t j = 0; j <= last; ++j) {
                const std::size_t size = j < last ? runs[j].old.size() : begun;
                if (size == 0) continue;
                std::size_t written = 0;
                file.Write(runs[j].offset, runs[j].old.data(), size, written);
            }
        } catch (const EInOutError&) {
            return "; the bytes written before could not be restored";
        }
        try {
            if (last > 0 || begun > 0) file.Flush();
        } catch (const EInOutError&) {
            return "; the bytes written before were put back but may not have reached the disk";
        }
        return "; nothing was changed";
    };
    // The failure itself stays nested in the message that says what became
    // of the file.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::size_t written = 0;
        try {
            file.Write(runs[i].offset, runs[i].values.data(), runs[i].values.size(), written);
        } catch (const EInOutError& e) {
            std::throw_with_nested(EInOutError(e.Message() + restore(i, written)));
        }
    }
    try {
        file.Flush();
    } catch (const EInOutError& e) {
        std::throw_with_nested(EInOutError(e.Message() + "; the values were written but may not have reached the disk"));
    }
}

} // namespace brastel
