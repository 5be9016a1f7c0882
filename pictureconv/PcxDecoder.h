#pragma once
// Reads ZSoft PCX pictures with run-length encoding:
//   8 bits x 1 plane   256 colours, the palette after the data (0x0C marker)
//   8 bits x 3 planes  true colour, one plane each for red, green and blue
//   1, 2 or 4 bits x 1 plane, and 1 bit x 2..4 planes (at most 16 colours,
//   the palette in the header)
// The size comes from the header window (Xmax-Xmin+1 by Ymax-Ymin+1). Any
// input that is not such a picture, that is larger than the editor shows
// (core/Limits.h), or that ends before its last line, raises
// PcxError; nothing is guessed.
#include "pictureconv/BgrRows.h"

#include "core/Limits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

class PcxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PcxKind { Paletted256, TrueColour, Indexed16 };

// Pictures wider or taller than this are refused, and so are pictures of
// more than kPicturePixelLimit pixels.
inline constexpr int kMaxPcxSide = kPictureSideLimit;

inline constexpr std::size_t kPcxHeaderSize = 128;

// The header on its own (the first kPcxHeaderSize bytes of a file, or
// more): raises PcxError for a header that PcxPicture would refuse, so that
// a reader can refuse a picture before reading the rest of its file.
void CheckPcxHeader(std::string_view header);

// A PCX file whose header, palette and length have been checked.
class PcxPicture {
public:
    // Raises PcxError unless the file is a picture of a kind read here,
    // within the size limits, whose data can hold all its lines. Keeps a
    // view of the file, which must outlive the object.
    explicit PcxPicture(std::string_view file);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Decodes every line into rows, Width() pixels each; nothing beyond
    // them is written. Raises PcxError when the data ends before the last
    // line, with the lines before it written.
    void DecodeInto(BgrRows rows) const;

private:
    void DecodeLine(const std::uint8_t* line, std::uint8_t* out) const;

    const std::uint8_t* data_ = nullptr;
    const std::uint8_t* dataEnd_ = nullptr;
    PcxKind kind_ = PcxKind::Paletted256;
    int bitsPerPixel_ = 0;
    int planes_ = 0;
    int width_ = 0;
    int height_ = 0;
    int bytesPerLine_ = 0;
    // Blue, green, red for each colour index.
    std::array<std::uint8_t, 256 * 3> palette_{};
};
