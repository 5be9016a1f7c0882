#include "windows/Twelcomefrm.h"

#include "model/ProgramTexts.h"

#include <string>

namespace Marlinde {

Twelcomefrm* welcomefrm = nullptr;

Twelcomefrm::Twelcomefrm() : TForm(std::string(kProgramNameAndVersion) + " - Disclaimer", 502, 220, Kind::ToolWindow)
{
    setObjectName("welcomefrm");
}

} // namespace Marlinde
