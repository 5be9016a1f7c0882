#include "windows/CockpitPicture.h"

#include "core/Exceptions.h"

namespace Marlinde {

void ConvertCockpitPicture(const std::string& pcxPath)
{
    throw Exception("Cannot convert " + pcxPath + ": the picture converter is not ready yet");
}

} // namespace Marlinde
