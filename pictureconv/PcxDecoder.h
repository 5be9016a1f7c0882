#pragma once
// Reads ZSoft PCX pictures with run-length encoding:
//   8 bits x 1 plane   256 colours, the palette after the data, at the
//                      file's very end (0x0C marker)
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
#include <memory>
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

// Where the reader takes a PCX file's bytes from: the whole file in memory
// (PcxMemorySource), or an open file read a block at a time
// (pictureconv/PcxFileSource.h), so that only the bytes the picture needs
// are read.
class PcxSource {
public:
    virtual ~PcxSource() = default;
    // The file's length in bytes.
    virtual std::uint64_t Size() const = 0;
    // At least 1 and at most `most` bytes from offset on (offset below
    // Size(), most at least 1), valid until the next call. Raises PcxError
    // when they cannot be read.
    virtual std::string_view Read(std::uint64_t offset, std::size_t most) = 0;
};

// A whole file in memory, which must outlive the source.
class PcxMemorySource : public PcxSource {
public:
    explicit PcxMemorySource(std::string_view file) : file_(file) {}
    std::uint64_t Size() const override { return file_.size(); }
    std::string_view Read(std::uint64_t offset, std::size_t most) override
    {
        return file_.substr(static_cast<std::size_t>(offset), most);
    }

private:
    std::string_view file_;
};

// A PCX file whose header, palette and length have been checked.
//
// What it reads of the file: the header, the 256-colour palette at the
// file's end (which is where the palette is, however long the file), and
// of the run-length data no more than its lines take. Since a byte of a
// line takes at most two bytes of data (as a run of one), that is never
// more than twice the line bytes (planes x bytes a line x lines) that the
// header gives, so a long tail after the data is never read, whatever the
// file's length.
class PcxPicture {
public:
    // Raises PcxError unless the file is a picture of a kind read here,
    // within the size limits, whose data can hold all its lines. Keeps a
    // view of the file, which must outlive the object.
    explicit PcxPicture(std::string_view file);
    // The same for the file that the source gives, which is read from here
    // and by DecodeInto, and must outlive the object.
    explicit PcxPicture(PcxSource& source);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Decodes every line into rows, Width() pixels each; nothing beyond
    // them is written. Raises PcxError when the data ends before the last
    // line, with the lines before it written.
    void DecodeInto(BgrRows rows) const;

private:
    void ReadFile();
    void DecodeLine(const std::uint8_t* line, std::uint8_t* out) const;

    std::unique_ptr<PcxMemorySource> ownSource_;
    PcxSource* source_;
    // Where the run-length data lies in the file: from dataBegin_ up to
    // dataEnd_, which the palette or twice the line bytes may cut short.
    std::uint64_t dataBegin_ = 0;
    std::uint64_t dataEnd_ = 0;
    PcxKind kind_ = PcxKind::Paletted256;
    int bitsPerPixel_ = 0;
    int planes_ = 0;
    int width_ = 0;
    int height_ = 0;
    int bytesPerLine_ = 0;
    // Blue, green, red for each colour index.
    std::array<std::uint8_t, 256 * 3> palette_{};
};
