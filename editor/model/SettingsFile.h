#pragma once
// Marlinde's own settings, section "Settings" of the settings file that it
// shares with the picture converter (pictureconv/PictureHandOver.h): the GP2
// directory and the language word of the game found there. Each call opens
// the file afresh by its bare name, so that it lies in the Windows
// directory.
#include "pictureconv/PictureHandOver.h"

#include <string>

inline constexpr const char* kSettingsFile = PictureHandOver::kSettingsFile;

// The GP2 directory that means none is configured.
inline constexpr const char* kNoGp2Directory = "0";

// "GP2Path" as stored, kNoGp2Directory when it is missing.
std::string StoredGp2Directory();

// Each write reaches the file at once and keeps every other line of it. A
// write that fails raises EIniFileException "Unable to write to Ormlux.ini"
// and leaves the file as it was.
void StoreGp2Directory(const std::string& directory); // "GP2Path"
void StoreGameVersionWord(const std::string& word);   // "Version"
