#include "pictureconv/BmpWriter.h"

#include "core/Limits.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <sys/mman.h>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dots an inch

std::size_t RowBytes(int width) { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }

char* Put16(char* out, std::uint32_t v)
{
    out[0] = static_cast<char>(v & 0xFF);
    out[1] = static_cast<char>((v >> 8) & 0xFF);
    return out + 2;
}

char* Put32(char* out, std::uint32_t v) { return Put16(Put16(out, v & 0xFFFF), v >> 16); }

// Room for a bitmap, not cleared: every byte is written by the constructor
// or by the caller through Rows(), and clearing would only touch the whole
// buffer once more. Each page of it is touched for the first time while the
// picture is decoded, and on many machines such a first touch costs more
// than writing the page's pixels, so a large bitmap asks for huge pages
// (2 MiB each, where the system gives them on request; plain pages
// otherwise): one first touch for 512 plain pages, at the price of at most
// one part-used huge page at the end.
char* AllocateUncleared(std::size_t size)
{
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    constexpr std::size_t kHugePagesFrom = kHugePage / 8;
    void* room = nullptr;
    if (size >= kHugePagesFrom) {
        const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
        room = std::aligned_alloc(kHugePage, rounded);
        if (room) ::madvise(room, rounded, MADV_HUGEPAGE);
    } else {
        room = std::malloc(size);
    }
    if (!room) throw std::bad_alloc();
    return static_cast<char*>(room);
}

} // namespace

std::size_t BmpFile::FileSize(int width, int height)
{
    return kPixelOffset + RowBytes(width) * static_cast<std::size_t>(height);
}

BmpFile::BmpFile(int width, int height) : width_(width), height_(height)
{
    if (width <= 0 || height <= 0 || width > kBitmapSideLimit || height > kBitmapSideLimit)
        throw std::invalid_argument("bitmap of unusable size");
    rowBytes_ = RowBytes(width);
    size_ = FileSize(width, height);
    bytes_.reset(AllocateUncleared(size_));

    const auto pixelBytes = static_cast<std::uint32_t>(size_ - kPixelOffset);
    char* out = bytes_.get();
    out[0] = 'B';
    out[1] = 'M';
    out = Put32(out + 2, static_cast<std::uint32_t>(size_));
    out = Put32(out, 0);
    out = Put32(out, kPixelOffset);

    out = Put32(out, kInfoHeaderSize);
    out = Put32(out, static_cast<std::uint32_t>(width));
    out = Put32(out, static_cast<std::uint32_t>(height)); // positive: bottom row first
    out = Put16(out, 1);                                  // planes
    out = Put16(out, 24);                                 // bits a pixel
    out = Put32(out, 0);                                  // no compression
    out = Put32(out, pixelBytes);
    out = Put32(out, kPixelsPerMetre);
    out = Put32(out, kPixelsPerMetre);
    out = Put32(out, 0); // colours used
    Put32(out, 0);       // important colours

    const std::size_t padding = rowBytes_ - static_cast<std::size_t>(width) * 3;
    if (padding > 0)
        for (int y = 0; y < height; ++y) std::memset(Rows().Row(y) + static_cast<std::size_t>(width) * 3, 0, padding);
}

BgrRows BmpFile::Rows()
{
    // The top row is the last in the file.
    auto* last = reinterpret_cast<std::uint8_t*>(bytes_.get() + kPixelOffset + rowBytes_ * (height_ - 1));
    return {last, -static_cast<std::ptrdiff_t>(rowBytes_)};
}
