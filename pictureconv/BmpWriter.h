#pragma once
// Windows bitmaps: 24 bits a pixel, uncompressed, bottom-up rows padded to
// four bytes, as every bitmap reader loads them.
#include "pictureconv/RgbImage.h"

#include <string>

// The whole bitmap file. Raises std::invalid_argument for an empty picture or
// one whose pixels do not match its size.
std::string EncodeBmp(const RgbImage& image);
