#include "GameVersion.h"

#include "core/FilePaths.h"

#include <array>
#include <cstdint>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    std::int64_t length = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) length = static_cast<std::int64_t>(st.st_size);
    ::close(fd);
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
