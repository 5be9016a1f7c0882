#pragma once
// The limits of the programs, each stated once: what the editor shows and
// the picture converter makes, how much of an outside program's error
// stream is kept, and the files' limits.
#include <chrono>
#include <cstddef>

// ---- Pictures ----
//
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

// The largest side of a bitmap file the converter's bitmap writer makes: at
// 3 bytes a pixel a 32768 x 32768 bitmap takes 3 GiB, which keeps every
// size field of the file (32 bits, unsigned) inside its range.
inline constexpr int kBitmapSideLimit = 32768;
static_assert(kPictureSideLimit <= kBitmapSideLimit, "every picture the editor shows can be written as a bitmap");

// ---- Program start ----

// The most bytes kept of what an outside program writes on its error
// stream; the rest is read and dropped, so the program never waits for a
// reader.
inline constexpr std::size_t kProgramErrorTextLimit = 4096;

// ---- Files ----

// Links followed on the way to one file, as many as the system follows.
inline constexpr int kMostLinksFollowed = 40;
// The longest text of a link whose length the system does not tell, as the
// longest path it takes.
inline constexpr std::size_t kLinkTextLimit = 4096;

// The largest INI file (exchange files, settings, project files) and
// designer layout read. None that a program writes comes near it: the
// largest, a project file, holds some twenty kilobytes besides its comment.
// A larger file is refused with a message, and no read goes on past this,
// even of a file that keeps growing.
inline constexpr std::size_t kReadFileSizeLimit = std::size_t(16) << 20;

// How many names a temporary file of the file writer may take, should
// other users' files hold the first ones.
inline constexpr int kTemporaryNameChoices = 8;
// How long a writer waits for the one before it in the same folder.
inline constexpr std::chrono::seconds kLongestTurnWait{60};
