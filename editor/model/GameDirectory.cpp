/*
 * Forms the game's file paths by appending fixed names to the directory text.
 */
#include "model/GameDirectory.h"

std::string GameProgramPath(const std::string& directory)
{
    return directory + "gp2.exe";
}

std::string CockpitPicturePath(const std::string& directory)
{
    return directory + "Bitmaps\\cpithi.pcx";
}
