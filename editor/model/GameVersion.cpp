#include "GameVersion.h"

#include "core/FilePaths.h"
#include "core/FileReader.h"

#include <array>
#include <cstdint>

namespace {

struct Edition {
    int index;
    std::int64_t size;
    const char* word;
};

// In the order the sizes are tried.
constexpr std::array<Edition, 5> kEditions = {{
    {2, 5707369, "French"},
    {0, 5702937, "English"},
    {1, 5705385, "Dutch"},
    {3, 5706553, "Italian"},
    {4, 5707881, "Spanish"},
}};

// Only a regular file has a length that tells an edition: a FIFO or a device
// is not even opened, and the open does not wait should one take the file's
// place in between.
std::int64_t MeasureOpenFile(const std::string& path)
{
    const InputFile file(path);
    return file.IsOpen() ? static_cast<std::int64_t>(file.Size()) : -1;
}

} // namespace

GameVersion DetectGameVersion(std::string_view path)
{
    if (path.empty()) return std::nullopt;
    const std::int64_t length = MeasureOpenFile(ResolvePath(path));
    for (const Edition& edition : kEditions)
        if (edition.size == length) return edition.index;
    return std::nullopt;
}

std::string GameVersionWord(GameVersion version)
{
    if (!version) return {};
    for (const Edition& edition : kEditions)
        if (edition.index == *version) return edition.word;
    return {};
}
