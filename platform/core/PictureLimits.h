#pragma once
// The largest picture the editor shows. The picture converter refuses a
// larger one with a message of its own, so that every bitmap it writes is one
// the editor loads and draws.
//
// A side of at most 16384 pixels stays well inside the 32767 that a widget
// side can hold, so the picture control takes the picture's own size.
//
// At most 64 Mi pixels in all (8192 x 8192; 8000 x 6000 holds 48 million).
// The editor holds the picture it shows as 32-bit pixels: 256 MiB at the
// limit, and twice that for a moment while a new picture replaces the shown
// one, which is kept until the new one has loaded. The converter's bitmap
// takes 3 bytes a pixel, 192 MiB. A 16384 x 16384 picture would take 1 GiB
// in the editor (2 GiB while replacing) and an 805 MB bitmap file.
inline constexpr int kPictureSideLimit = 16384;
// The side of the largest square picture.
inline constexpr int kPictureSquareSide = 8192;
inline constexpr long long kPicturePixelLimit = static_cast<long long>(kPictureSquareSide) * kPictureSquareSide;

// The most memory the editor's bitmap reader takes for one picture: 4 bytes
// a pixel, in MiB.
inline constexpr int kPictureMemoryLimitMiB = static_cast<int>(kPicturePixelLimit * 4 >> 20);
