/*
 * Reads and writes the keys of the "Settings" section through a new TIniFile for each call, so no
 * TIniFile object outlives a call.
 */
#include "model/SettingsFile.h"

#include "core/IniFile.h"

namespace {

const char* const kSection = "Settings";
const char* const kGp2PathKey = "GP2Path";
const char* const kVersionKey = "Version";

} // namespace

std::string StoredGp2Directory()
{
    // A missing key yields kNoGp2Directory, the same text as a stored "0", so callers cannot tell
    // the two apart.
    return TIniFile(kSettingsFile).ReadString(kSection, kGp2PathKey, kNoGp2Directory);
}

void StoreGp2Directory(const std::string& directory)
{
    TIniFile(kSettingsFile).WriteString(kSection, kGp2PathKey, directory);
}

void StoreGameVersionWord(const std::string& word)
{
    TIniFile(kSettingsFile).WriteString(kSection, kVersionKey, word);
}
