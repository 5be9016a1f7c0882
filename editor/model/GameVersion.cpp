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

} // namespace

// Only a regular file has a length that tells an edition: a FIFO or a device
// is not even opened, and the open does not wait should one take the file's
// place in between.
GameFileLength MeasureGameFile(std::string_view path)
{
    if (path.empty()) return {std::nullopt, "no file name given"};
    const InputFile file(ResolvePath(path));
    if (!file.IsOpen()) return {std::nullopt, file.Reason()};
    return {static_cast<std::int64_t>(file.Size()), {}};
}

GameVersion DetectGameVersion(std::string_view path)
{
    const GameFileLength length = MeasureGameFile(path);
    if (!length.bytes) return std::nullopt;
    for (const Edition& edition : kEditions)
        if (edition.size == *length.bytes) return edition.index;
    return std::nullopt;
}

std::string GameVersionWord(GameVersion version)
{
    if (!version) return {};
    for (const Edition& edition : kEditions)
        if (edition.index == *version) return edition.word;
    return {};
}
