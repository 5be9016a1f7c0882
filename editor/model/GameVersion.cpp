#include "GameVersion.h"

#include "core/FilePaths.h"

#include <array>
#include <cstdint>
#include <cstdio>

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

std::int64_t MeasureOpenFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return -1;
    std::int64_t length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = ftello(file);
    std::fclose(file);
    return length;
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
