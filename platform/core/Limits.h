#pragma once
// The limits of the program's file code, in one place.
#include <chrono>
#include <cstddef>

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
