#include "windows/OpenGameDirectory.h"

#include "model/GameDirectory.h"
#include "ui/ClickBinding.h"
#include "windows/CockpitPicture.h"
#include "windows/Teditor.h"
#include "windows/Tmain.h"

#include <QToolButton>

namespace Marlinde {

void OpenGameDirectory(const std::string& directory, PictureStep picture)
{
    const std::string pcx = CockpitPicturePath(directory);
    if (picture == PictureStep::Convert) ConvertCockpitPicture(pcx);
    editor->SetCaption("Editor [" + pcx + "]");
    ClickFromCode(main->ToolButton16);
}

} // namespace Marlinde
