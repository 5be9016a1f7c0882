#include "pictureconv/BmpWriter.h"

#include <stdexcept>

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dots an inch

void Put16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

std::string EncodeBmp(const RgbImage& image)
{
    // 32768 a side keeps every size field well inside 32 bits.
    if (image.width <= 0 || image.height <= 0 || image.width > 32768 || image.height > 32768)
        throw std::invalid_argument("bitmap of unusable size");
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 3)
        throw std::invalid_argument("bitmap pixels do not match its size");

    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(image.height);
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    std::string out;
    out.reserve(offset + pixelBytes);
    out += "BM";
    Put32(out, offset + pixelBytes);
    Put32(out, 0);
    Put32(out, offset);

    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(image.width));
    Put32(out, static_cast<std::uint32_t>(image.height)); // positive: bottom row first
    Put16(out, 1);                                        // planes
    Put16(out, 24);                                       // bits a pixel
    Put32(out, 0);                                        // no compression
    Put32(out, pixelBytes);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0); // colours used
    Put32(out, 0); // important colours

    out.resize(offset + pixelBytes, '\0');
    char* row = out.data() + offset;
    for (int y = image.height - 1; y >= 0; --y, row += rowBytes) {
        const std::uint8_t* rgb = image.Row(y);
        char* bgr = row;
        for (int x = 0; x < image.width; ++x, rgb += 3, bgr += 3) {
            bgr[0] = static_cast<char>(rgb[2]);
            bgr[1] = static_cast<char>(rgb[1]);
            bgr[2] = static_cast<char>(rgb[0]);
        }
    }
    return out;
}
