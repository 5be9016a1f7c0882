#include "pictureconv/PcxDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::uint8_t kManufacturer = 0x0A;
constexpr std::uint8_t kRunLengthEncoding = 1;
constexpr std::uint8_t kPaletteMarker = 0x0C;
constexpr std::size_t kTrailingPaletteSize = 1 + 256 * 3;
constexpr std::size_t kHeaderPaletteOffset = 16;
// Version 3 files carry no palette; they use the standard 16 colours.
constexpr std::uint8_t kVersionWithoutPalette = 3;
// Each run (two bytes) gives at most 63 bytes.
constexpr std::uint64_t kLongestRun = 63;
// A byte of a line takes at most two bytes of data: a byte that reads as a
// run's count (0xC0 and above) is written as a run of one; every other
// byte stands for itself or is part of a longer run.
constexpr std::uint64_t kMostDataPerLineByte = 2;

constexpr std::array<std::uint8_t, 48> kStandardSixteenColours = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0x00, 0xAA, 0xAA,
    0xAA, 0x00, 0x00, 0xAA, 0x00, 0xAA, 0xAA, 0x55, 0x00, 0xAA, 0xAA, 0xAA,
    0x55, 0x55, 0x55, 0x55, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0x55, 0xFF, 0xFF,
    0xFF, 0x55, 0x55, 0xFF, 0x55, 0xFF, 0xFF, 0xFF, 0x55, 0xFF, 0xFF, 0xFF,
};

struct PcxHeader {
    std::uint8_t version = 0;
    int bitsPerPixel = 0;
    int planes = 0;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    PcxKind kind = PcxKind::Paletted256;
};

int Le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

PcxKind KindOf(int bitsPerPixel, int planes)
{
    if (bitsPerPixel == 8 && planes == 1) return PcxKind::Paletted256;
    if (bitsPerPixel == 8 && planes == 3) return PcxKind::TrueColour;
    const bool bitsKnown = bitsPerPixel == 1 || bitsPerPixel == 2 || bitsPerPixel == 4;
    if (bitsKnown && planes >= 1 && planes <= 4 && bitsPerPixel * planes <= 4) return PcxKind::Indexed16;
    throw PcxError("unsupported kind of PCX picture (" + std::to_string(bitsPerPixel) + " bits x " +
                   std::to_string(planes) + " planes)");
}

PcxHeader ReadHeader(std::string_view file)
{
    if (file.size() < kPcxHeaderSize) throw PcxError("PCX header cut short");
    const auto* h = reinterpret_cast<const std::uint8_t*>(file.data());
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
        throw PcxError("PCX picture of " + SizeText(header.width, header.height) + " is larger than " +
                       std::to_string(kMaxPcxSide) + " per side");
    if (static_cast<long long>(header.width) * header.height > kPicturePixelLimit)
        throw PcxError("PCX picture of " + SizeText(header.width, header.height) + " is larger than the " +
                       std::to_string(kPicturePixelLimit) + " pixels (" +
                       SizeText(kPictureSquareSide, kPictureSquareSide) + ") that Marlinde shows");
    header.bytesPerLine = Le16(h + 66);
    const int needed = (header.width * header.bitsPerPixel + 7) / 8;
    if (header.bytesPerLine < needed)
        throw PcxError("PCX lines of " + std::to_string(header.bytesPerLine) + " bytes cannot hold " +
                       std::to_string(header.width) + " pixels");
    return header;
}

// Run-length decoding that carries a run over into the next call, since
// some writers let runs go on past the end of a line. The data between
// begin and end is taken from the source block by block, as the source
// gives it, and only as far as the lines read need it.
class RunLengthReader {
public:
    RunLengthReader(PcxSource& source, std::uint64_t begin, std::uint64_t end)
        : source_(source), next_(begin), last_(end)
    {
    }

    // Fills out with count bytes; false when the data ends first.
    bool Read(std::uint8_t* out, std::size_t count)
    {
        while (count > 0) {
            if (runLeft_ == 0) {
                if (pos_ == end_ && !Refill()) return false;
                const std::uint8_t b = *pos_++;
                if ((b & 0xC0) == 0xC0) {
                    if (pos_ == end_ && !Refill()) return false;
                    runLeft_ = b & 0x3F;
                    runValue_ = *pos_++;
                    continue;
                }
                // A single byte, the most common case of all.
                *out++ = b;
                --count;
                continue;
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
    // The next block of data; false at the data's end.
    bool Refill()
    {
        if (next_ == last_) return false;
        const std::string_view block =
            source_.Read(next_, static_cast<std::size_t>(std::min<std::uint64_t>(last_ - next_, SIZE_MAX)));
        if (block.empty()) return false;
        pos_ = reinterpret_cast<const std::uint8_t*>(block.data());
        end_ = pos_ + block.size();
        next_ += block.size();
        return true;
    }

    PcxSource& source_;
    std::uint64_t next_; // the file offset of the next block
    std::uint64_t last_;
    const std::uint8_t* pos_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    std::size_t runLeft_ = 0;
    std::uint8_t runValue_ = 0;
};

// Colours as the file gives them (red, green, blue) into blue, green, red.
void PutBgr(std::uint8_t* bgr, const std::uint8_t* rgb, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        bgr[3 * i] = rgb[3 * i + 2];
        bgr[3 * i + 1] = rgb[3 * i + 1];
        bgr[3 * i + 2] = rgb[3 * i];
    }
}

// The count bytes from offset on, which lie within the file.
std::string ReadExactly(PcxSource& source, std::uint64_t offset, std::size_t count)
{
    std::string bytes;
    bytes.reserve(count);
    while (bytes.size() < count) {
        const std::string_view part = source.Read(offset + bytes.size(), count - bytes.size());
        if (part.empty()) throw PcxError("PCX file cut short while it was read");
        bytes.append(part);
    }
    return bytes;
}

} // namespace

void CheckPcxHeader(std::string_view header)
{
    ReadHeader(header);
}

PcxPicture::PcxPicture(std::string_view file)
    : ownSource_(std::make_unique<PcxMemorySource>(file)), source_(ownSource_.get())
{
    ReadFile();
}

PcxPicture::PcxPicture(PcxSource& source) : source_(&source) { ReadFile(); }

void PcxPicture::ReadFile()
{
    const std::uint64_t size = source_->Size();
    const std::string headerBytes =
        ReadExactly(*source_, 0, static_cast<std::size_t>(std::min<std::uint64_t>(size, kPcxHeaderSize)));
    const PcxHeader header = ReadHeader(headerBytes);
    kind_ = header.kind;
    bitsPerPixel_ = header.bitsPerPixel;
    planes_ = header.planes;
    width_ = header.width;
    height_ = header.height;
    bytesPerLine_ = header.bytesPerLine;

    dataBegin_ = kPcxHeaderSize;
    dataEnd_ = size;
    if (kind_ == PcxKind::Paletted256) {
        if (size < kPcxHeaderSize + kTrailingPaletteSize) throw PcxError("PCX picture without its 256-colour palette");
        const std::string trailer = ReadExactly(*source_, size - kTrailingPaletteSize, kTrailingPaletteSize);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(trailer.data());
        if (bytes[0] != kPaletteMarker) throw PcxError("PCX picture without its 256-colour palette");
        dataEnd_ -= kTrailingPaletteSize;
        PutBgr(palette_.data(), bytes + 1, 256);
    } else if (kind_ == PcxKind::Indexed16) {
        // A two-colour picture whose header gives both entries the same
        // colour (writers of monochrome pictures often leave the header
        // palette empty) is black for 0 and white for 1.
        std::array<std::uint8_t, 48> sixteen = kStandardSixteenColours;
        if (header.version != kVersionWithoutPalette) {
            std::memcpy(sixteen.data(), headerBytes.data() + kHeaderPaletteOffset, sixteen.size());
            if (bitsPerPixel_ * planes_ == 1 && std::memcmp(sixteen.data(), sixteen.data() + 3, 3) == 0) {
                sixteen.fill(0);
                sixteen[3] = sixteen[4] = sixteen[5] = 0xFF;
            }
        }
        PutBgr(palette_.data(), sixteen.data(), 16);
    }

    // No more data than the lines can take is ever read, however long the
    // file.
    const std::uint64_t lineBytes = static_cast<std::uint64_t>(planes_) * bytesPerLine_;
    const std::uint64_t pictureBytes = lineBytes * static_cast<std::uint64_t>(height_);
    dataEnd_ = std::min(dataEnd_, dataBegin_ + kMostDataPerLineByte * pictureBytes);

    // Refuse a size that the data cannot hold before anyone takes room for
    // the picture.
    const std::uint64_t dataSize = dataEnd_ - dataBegin_;
    const std::uint64_t mostDecodable = dataSize / 2 * kLongestRun + dataSize % 2;
    if (pictureBytes > mostDecodable) throw PcxError("PCX picture data cut short");
}

void PcxPicture::DecodeLine(const std::uint8_t* line, std::uint8_t* out) const
{
    switch (kind_) {
    case PcxKind::Paletted256:
        for (int x = 0; x < width_; ++x, out += 3) std::memcpy(out, palette_.data() + 3 * line[x], 3);
        break;
    case PcxKind::TrueColour: {
        const std::uint8_t* red = line;
        const std::uint8_t* green = red + bytesPerLine_;
        const std::uint8_t* blue = green + bytesPerLine_;
        for (int x = 0; x < width_; ++x, out += 3) {
            out[0] = blue[x];
            out[1] = green[x];
            out[2] = red[x];
        }
        break;
    }
    case PcxKind::Indexed16: {
        const int bits = bitsPerPixel_;
        const int mask = (1 << bits) - 1;
        for (int x = 0; x < width_; ++x, out += 3) {
            const int bit = x * bits;
            int index = 0;
            for (int p = 0; p < planes_; ++p) {
                const std::uint8_t byte = line[static_cast<std::size_t>(p) * bytesPerLine_ + bit / 8];
                index |= ((byte >> (8 - bits - bit % 8)) & mask) << (p * bits);
            }
            std::memcpy(out, palette_.data() + 3 * index, 3);
        }
        break;
    }
    }
}

void PcxPicture::DecodeInto(BgrRows rows) const
{
    const std::size_t lineBytes = static_cast<std::size_t>(planes_) * bytesPerLine_;
    std::string line(lineBytes, '\0');
    auto* lineData = reinterpret_cast<std::uint8_t*>(line.data());
    RunLengthReader reader(*source_, dataBegin_, dataEnd_);
    for (int y = 0; y < height_; ++y) {
        if (!reader.Read(lineData, lineBytes))
            throw PcxError("PCX picture data cut short at line " + std::to_string(y + 1) + " of " +
                           std::to_string(height_));
        DecodeLine(lineData, rows.Row(y));
    }
}
