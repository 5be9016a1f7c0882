#pragma once
// A run of bytes read from gp2.exe, addressed by their file offsets.
#include <cstdint>
#include <vector>

namespace brastel {

class FileSpan {
public:
    FileSpan(std::uint32_t begin, std::vector<std::uint8_t> bytes) : begin_(begin), bytes_(std::move(bytes)) {}

    bool Holds(std::uint32_t offset, std::uint32_t width) const
    {
        return offset >= begin_ && offset - begin_ + width <= bytes_.size();
    }
    std::uint8_t Byte(std::uint32_t offset) const { return bytes_.at(offset - begin_); }
    // The bytes from offset on; Holds(offset, n) tells how many may be read.
    const std::uint8_t* Data(std::uint32_t offset) const { return bytes_.data() + (offset - begin_); }
    // width bytes from offset, least significant first.
    unsigned Value(std::uint32_t offset, int width) const
    {
        unsigned v = 0;
        for (int i = width - 1; i >= 0; --i) v = (v << 8) | Byte(offset + static_cast<std::uint32_t>(i));
        return v;
    }

private:
    std::uint32_t begin_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace brastel
