#pragma once
// Reads ZSoft PCX pictures with run-length encoding:
//   8 bits x 1 plane   256 colours, the palette after the data (0x0C marker)
//   8 bits x 3 planes  true colour, one plane each for red, green and blue
//   1, 2 or 4 bits x 1 plane, and 1 bit x 2..4 planes (at most 16 colours,
//   the palette in the header)
// The size comes from the header window (Xmax-Xmin+1 by Ymax-Ymin+1). Any
// input that is not such a picture, or that ends before its last line, raises
// PcxError; nothing is guessed.
#include "pictureconv/RgbImage.h"

#include <stdexcept>
#include <string_view>

class PcxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pictures wider or taller than this are refused.
inline constexpr int kMaxPcxSide = 16384;

RgbImage DecodePcx(std::string_view file);
