#include "pictureconv/PcxDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::uint8_t kManufacturer = 0x0A;
constexpr std::uint8_t kRunLengthEncoding = 1;
constexpr std::uint8_t kPaletteMarker = 0x0C;
constexpr std::size_t kTrailingPaletteSize = 1 + 256 * 3;
// Version 3 files carry no palette; they use the standard 16 colours.
constexpr std::uint8_t kVersionWithoutPalette = 3;
// Each run (two bytes) gives at most 63 bytes.
constexpr std::uint64_t kLongestRun = 63;

constexpr std::array<std::uint8_t, 48> kStandardSixteenColours = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0x00, 0xAA, 0xAA,
    0xAA, 0x00, 0x00, 0xAA, 0x00, 0xAA, 0xAA, 0x55, 0x00, 0xAA, 0xAA, 0xAA,
    0x55, 0x55, 0x55, 0x55, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0x55, 0xFF, 0xFF,
    0xFF, 0x55, 0x55, 0xFF, 0x55, 0xFF, 0xFF, 0xFF, 0x55, 0xFF, 0xFF, 0xFF,
};

enum class PcxKind { Paletted256, TrueColour, Indexed16 };

struct PcxHeader {
    std::uint8_t version = 0;
    int bitsPerPixel = 0;
    int planes = 0;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    PcxKind kind = PcxKind::Paletted256;
    const std::uint8_t* headerPalette = nullptr;
};

int Le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

PcxKind KindOf(int bitsPerPixel, int planes)
{
    if (bitsPerPixel == 8 && planes == 1) return PcxKind::Paletted256;
    if (bitsPerPixel == 8 && planes == 3) return PcxKind::TrueColour;
    const bool bitsKnown = bitsPerPixel == 1 || bitsPerPixel == 2 || bitsPerPixel == 4;
    if (bitsKnown && planes >= 1 && planes <= 4 && bitsPerPixel * planes <= 4) return PcxKind::Indexed16;
    throw PcxError("unsupported kind of PCX picture (" + std::to_string(bitsPerPixel) + " bits x " +
                   std::to_string(planes) + " planes)");
}

PcxHeader ReadHeader(const std::uint8_t* h)
{
    if (h[0] != kManufacturer) throw PcxError("not a PCX picture");
    if (h[2] != kRunLengthEncoding) throw PcxError("unknown PCX encoding " + std::to_string(h[2]));
    PcxHeader header;
    header.version = h[1];
    header.bitsPerPixel = h[3];
    header.planes = h[65];
    header.kind = KindOf(header.bitsPerPixel, header.planes);
    const int xMin = Le16(h + 4), yMin = Le16(h + 6), xMax = Le16(h + 8), yMax = Le16(h + 10);
    if (xMax < xMin || yMax < yMin) throw PcxError("bad PCX picture window");
    header.width = xMax - xMin + 1;
    header.height = yMax - yMin + 1;
    if (header.width > kMaxPcxSide || header.height > kMaxPcxSide)
        throw PcxError("PCX picture of " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                       " is larger than " + std::to_string(kMaxPcxSide) + " per side");
    header.bytesPerLine = Le16(h + 66);
    const int needed = (header.width * header.bitsPerPixel + 7) / 8;
    if (header.bytesPerLine < needed)
        throw PcxError("PCX lines of " + std::to_string(header.bytesPerLine) + " bytes cannot hold " +
                       std::to_string(header.width) + " pixels");
    header.headerPalette = h + 16;
    return header;
}

// Run-length decoding that carries a run over into the next call, since
// some writers let runs go on past the end of a line.
class RunLengthReader {
public:
    RunLengthReader(const std::uint8_t* begin, const std::uint8_t* end) : pos_(begin), end_(end) {}

    // Fills out with count bytes; false when the data ends first.
    bool Read(std::uint8_t* out, std::size_t count)
    {
        while (count > 0) {
            if (runLeft_ == 0) {
                if (pos_ == end_) return false;
                const std::uint8_t b = *pos_++;
                if ((b & 0xC0) == 0xC0) {
                    if (pos_ == end_) return false;
                    runLeft_ = b & 0x3F;
                    runValue_ = *pos_++;
                    continue;
                }
                runLeft_ = 1;
                runValue_ = b;
            }
            const std::size_t take = std::min(runLeft_, count);
            std::memset(out, runValue_, take);
            out += take;
            count -= take;
            runLeft_ -= take;
        }
        return true;
    }

private:
    const std::uint8_t* pos_;
    const std::uint8_t* end_;
    std::size_t runLeft_ = 0;
    std::uint8_t runValue_ = 0;
};

// The 16 colours of a picture of at most four bits a pixel. A two-colour
// picture whose header gives both entries the same colour (writers of
// monochrome pictures often leave the header palette empty) is black for 0
// and white for 1.
std::array<std::uint8_t, 48> SixteenColours(const PcxHeader& header)
{
    std::array<std::uint8_t, 48> colours{};
    if (header.version == kVersionWithoutPalette) return kStandardSixteenColours;
    std::memcpy(colours.data(), header.headerPalette, colours.size());
    if (header.bitsPerPixel * header.planes == 1 && std::memcmp(colours.data(), colours.data() + 3, 3) == 0) {
        colours.fill(0);
        colours[3] = colours[4] = colours[5] = 0xFF;
    }
    return colours;
}

void ConvertIndexedLine(const PcxHeader& header, const std::uint8_t* line, const std::uint8_t* colours,
                        std::uint8_t* out)
{
    const int bits = header.bitsPerPixel;
    const int mask = (1 << bits) - 1;
    for (int x = 0; x < header.width; ++x) {
        const int bit = x * bits;
        int index = 0;
        for (int p = 0; p < header.planes; ++p) {
            const std::uint8_t byte = line[static_cast<std::size_t>(p) * header.bytesPerLine + bit / 8];
            index |= ((byte >> (8 - bits - bit % 8)) & mask) << (p * bits);
        }
        std::memcpy(out + 3 * x, colours + 3 * index, 3);
    }
}

void ConvertPalettedLine(const PcxHeader& header, const std::uint8_t* line, const std::uint8_t* colours,
                         std::uint8_t* out)
{
    for (int x = 0; x < header.width; ++x) std::memcpy(out + 3 * x, colours + 3 * line[x], 3);
}

void ConvertTrueColourLine(const PcxHeader& header, const std::uint8_t* line, std::uint8_t* out)
{
    const std::uint8_t* red = line;
    const std::uint8_t* green = line + header.bytesPerLine;
    const std::uint8_t* blue = green + header.bytesPerLine;
    for (int x = 0; x < header.width; ++x) {
        out[3 * x] = red[x];
        out[3 * x + 1] = green[x];
        out[3 * x + 2] = blue[x];
    }
}

} // namespace

RgbImage DecodePcx(std::string_view file)
{
    if (file.size() < kHeaderSize) throw PcxError("PCX header cut short");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    const PcxHeader header = ReadHeader(bytes);

    const std::uint8_t* dataEnd = bytes + file.size();
    const std::uint8_t* colours = nullptr;
    std::array<std::uint8_t, 48> sixteen{};
    if (header.kind == PcxKind::Paletted256) {
        if (file.size() < kHeaderSize + kTrailingPaletteSize ||
            bytes[file.size() - kTrailingPaletteSize] != kPaletteMarker)
            throw PcxError("PCX picture without its 256-colour palette");
        dataEnd -= kTrailingPaletteSize;
        colours = dataEnd + 1;
    } else if (header.kind == PcxKind::Indexed16) {
        sixteen = SixteenColours(header);
        colours = sixteen.data();
    }

    // Refuse a size that the data cannot hold before allocating for it.
    const std::size_t lineBytes = static_cast<std::size_t>(header.planes) * header.bytesPerLine;
    const std::uint64_t dataSize = static_cast<std::uint64_t>(dataEnd - (bytes + kHeaderSize));
    const std::uint64_t mostDecodable = dataSize / 2 * kLongestRun + dataSize % 2;
    if (static_cast<std::uint64_t>(lineBytes) * header.height > mostDecodable)
        throw PcxError("PCX picture data cut short");

    RgbImage image;
    image.width = header.width;
    image.height = header.height;
    image.pixels.resize(static_cast<std::size_t>(header.width) * header.height * 3);
    std::string line(lineBytes, '\0');
    auto* lineData = reinterpret_cast<std::uint8_t*>(line.data());
    RunLengthReader reader(bytes + kHeaderSize, dataEnd);
    for (int y = 0; y < header.height; ++y) {
        if (!reader.Read(lineData, lineBytes))
            throw PcxError("PCX picture data cut short at line " + std::to_string(y + 1) + " of " +
                           std::to_string(header.height));
        switch (header.kind) {
        case PcxKind::Paletted256: ConvertPalettedLine(header, lineData, colours, image.Row(y)); break;
        case PcxKind::TrueColour: ConvertTrueColourLine(header, lineData, image.Row(y)); break;
        case PcxKind::Indexed16: ConvertIndexedLine(header, lineData, colours, image.Row(y)); break;
        }
    }
    return image;
}
