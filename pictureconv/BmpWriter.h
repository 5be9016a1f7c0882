#pragma once
// Windows bitmaps: 24 bits a pixel, uncompressed, bottom-up rows padded to
// four bytes, as every bitmap reader loads them.
#include "pictureconv/BgrRows.h"

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

// A whole bitmap file in memory, its size fixed at creation. The headers
// and the padding at the end of each row are written at once; the pixels
// are left for the caller to write through Rows(), which is where a
// decoder puts them, so the picture is never held or copied a second time.
class BmpFile {
public:
    // Raises std::invalid_argument for a side below 1 or above
    // kBitmapSideLimit (core/Limits.h).
    BmpFile(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row 0 is the top row of the picture (the last in the file).
    BgrRows Rows();
    // The file as it stands: headers, then the rows bottom up.
    std::string_view Bytes() const { return {bytes_.get(), size_}; }

    // The length of a file of this size in bytes.
    static std::size_t FileSize(int width, int height);

private:
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };

    int width_;
    int height_;
    std::size_t rowBytes_;
    std::size_t size_;
    std::unique_ptr<char, Free> bytes_;
};
