#pragma once
// A PCX file read from an open file a block at a time, for the PCX reader:
// only the blocks that the picture needs are read, and the file is never
// held in memory as a whole.
#include "pictureconv/PcxDecoder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class PcxFileSource : public PcxSource {
public:
    // The file open for reading at fd (not taken over: the caller closes
    // it), whose length was size when it was opened.
    PcxFileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}

    std::uint64_t Size() const override { return size_; }
    // At most kBlockSize bytes at a time. Raises PcxError when the file
    // cannot be read, or ends before the length it had.
    std::string_view Read(std::uint64_t offset, std::size_t most) override;

    static constexpr std::size_t kBlockSize = std::size_t{256} << 10;

private:
    int fd_;
    std::uint64_t size_;
    std::string buffer_;
};
