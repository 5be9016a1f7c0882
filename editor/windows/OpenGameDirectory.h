#pragma once
// Opening the game of a GP2 directory in the windows: what the start-up
// sequence does with the stored directory and the configuration's OK with
// a new one while no item data is loaded.
#include <string>

namespace Marlinde {

// Whether the opening shows the cockpit picture; the start-up sequence
// leaves it out while no directory is configured.
enum class PictureStep { Convert, Skip };

// In this order: ConvertCockpitPicture on the directory's cockpit picture
// (with PictureStep::Convert); the editor's caption "Editor [" followed by
// that picture's path and "]"; a click from code on "Import from GP2", so
// that the import runs to its end. A failure raises at the step where it
// happens and reaches the caller; the steps after it do not run, and what
// the failing step leaves unchanged is as ConvertCockpitPicture and the
// import say.
void OpenGameDirectory(const std::string& directory, PictureStep picture);

} // namespace Marlinde
