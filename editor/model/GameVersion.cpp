#include "GameVersion.h"

#include "Brastel.h"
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
constexpr auto kEditions = std::to_array<Edition>({
    {2, 5707369, "French"},
    {0, 5702937, "English"},
    {1, 5705385, "Dutch"},
    {3, 5706553, "Italian"},
    {4, 5707881, "Spanish"},
});

// Each edition the engine knows, once.
constexpr bool EachEditionOnce()
{
    for (int index = 0; index < BRASTEL_GAME_VERSIONS; ++index) {
        int rows = 0;
        for (const Edition& edition : kEditions) rows += edition.index == index;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(kEditions.size() == BRASTEL_GAME_VERSIONS && EachEditionOnce(), "one row for each edition");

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
