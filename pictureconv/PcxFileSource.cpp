/*
 * Serves the reader blocks of an open file through one reused buffer, so each returned view lasts
 * only until the next Read.
 */
#include "pictureconv/PcxFileSource.h"

#include "core/FileDescriptor.h"

#include <algorithm>
#include <cstring>

std::string_view PcxFileSource::Read(std::uint64_t offset, std::size_t most)
{
    const std::size_t count = std::min(most, kBlockSize);
    if (buffer_.size() < count) buffer_.resize(count);
    const Transfer read = ReadAll(fd_, buffer_.data(), count, static_cast<off_t>(offset));
    if (read.error) throw PcxError(std::string("cannot read the PCX file: ") + std::strerror(read.error));
    // Offsets passed are below Size(), so zero bytes means the file shrank.
    if (read.done == 0) throw PcxError("the PCX file got shorter while it was read");
    return {buffer_.data(), read.done};
}
