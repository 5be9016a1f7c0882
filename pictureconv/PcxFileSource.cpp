#include "pictureconv/PcxFileSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/types.h>
#include <unistd.h>

std::string_view PcxFileSource::Read(std::uint64_t offset, std::size_t most)
{
    const std::size_t count = std::min(most, kBlockSize);
    if (buffer_.size() < count) buffer_.resize(count);
    ssize_t n;
    do {
        n = ::pread(fd_, buffer_.data(), count, static_cast<off_t>(offset));
    } while (n < 0 && errno == EINTR);
    if (n < 0) throw PcxError(std::string("cannot read the PCX file: ") + std::strerror(errno));
    if (n == 0) throw PcxError("the PCX file got shorter while it was read");
    return {buffer_.data(), static_cast<std::size_t>(n)};
}
