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
