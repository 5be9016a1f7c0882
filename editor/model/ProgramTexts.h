#pragma once
// The texts that name the program.
inline constexpr const char* kProgramName = "Marlinde";
inline constexpr const char* kProgramVersion = "1.0";
inline constexpr const char* kProgramAuthor = "the Marlinde developers";
// "Marlinde 1.0"
inline constexpr const char* kProgramNameAndVersion = "Marlinde 1.0";
