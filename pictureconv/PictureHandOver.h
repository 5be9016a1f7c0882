#pragma once
// How a picture is handed to the picture converter and taken back. The
// converter is started without arguments; it reads the full path of the PCX
// picture from the settings file (named without a directory, so that it
// lies in the Windows directory) and writes the picture as a Windows bitmap
// into the current directory, which it shares with the program that
// started it.
namespace PictureHandOver {

// The converter's program file, found by the program search.
inline constexpr const char* kProgram = "import.xqz";
// Marlinde's settings file; the picture's path is under kSection, kKey.
inline constexpr const char* kSettingsFile = "Ormlux.ini";
inline constexpr const char* kSection = "PCX";
inline constexpr const char* kKey = "picture";
// The bitmap, named without a directory.
inline constexpr const char* kBitmapFile = "tmp.bmp";

} // namespace PictureHandOver
