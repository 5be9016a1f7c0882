#include "windows/GameLink.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/StrUtils.h"
#include "model/GameDirectory.h"
#include "ui/TEdit.h"
#include "windows/Tconfig.h"

namespace Marlinde {

std::string Gp2ExePath()
{
    return GameProgramPath(config->dir->Text());
}

std::string LcdSkippedMessage(const std::string& gp2Path, const std::string& done)
{
    const std::int64_t length = FileLength(gp2Path);
    if (length < 0) throw EInOutError("Cannot open \"" + gp2Path + "\": the LCD values were not " + done);
    return "\"" + gp2Path + "\" is " + IntToStr(length) +
           " bytes long, the size of no known GP2 edition, so the place of its LCD texts is unknown: "
           "the LCD screen data and texts were not " + done + ".";
}

} // namespace Marlinde
