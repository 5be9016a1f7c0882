/*
 * Builds the game program's path from the configured directory. For an executable of unknown size,
 * explains with its measured length why the LCD values were skipped.
 */
#include "windows/GameLink.h"

#include "core/Exceptions.h"
#include "core/StrUtils.h"
#include "model/GameDirectory.h"
#include "ui/TEdit.h"
#include "windows/Tconfig.h"

namespace Marlinde {

std::string Gp2ExePath()
{
    return GameProgramPath(config->dir->Text());
}

std::string LcdSkippedMessage(const std::string& gp2Path, const std::string& done, const std::string& unopened)
{
    const GameFileLength length = MeasureGameFile(gp2Path);
    // No byte count means the file could not be opened; a nonempty unopened replaces the default
    // ending of the message.
    if (!length.bytes)
        throw EInOutError("Cannot open \"" + gp2Path + "\": " + length.reason +
                          (unopened.empty() ? "; the LCD values were not " + done : unopened));
    return "\"" + gp2Path + "\" is " + IntToStr(*length.bytes) +
           " bytes long, the size of no known GP2 edition, so the place of its LCD texts is unknown: "
           "the LCD screen data and texts were not " + done + ".";
}

} // namespace Marlinde
