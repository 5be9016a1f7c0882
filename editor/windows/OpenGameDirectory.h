#pragma once
// Opening the game of a GP2 directory in the windows: what the start-up
// sequence does with the stored directory and the configuration's OK with
// a new one while no item data is loaded.
#include <exception>
#include <string>

namespace Marlinde {

// Whether the opening shows the cockpit picture; the start-up sequence
// leaves it out while no directory is configured.
enum class PictureStep { Convert, Skip };

// In this order: ConvertCockpitPicture on the directory's cockpit picture
// (with PictureStep::Convert) and then the editor's caption "Editor ["
// followed by that picture's path and "]"; a click from code on "Import
// from GP2", so that the import runs to its end.
//
// A picture that cannot be shown (the converter refuses it or is missing,
// no bitmap comes of it) stops nothing but the caption: the editor shows
// the "tmp.bmp" that is there from an earlier conversion, or what it showed
// before, and the import runs all the same. That failure is returned, for
// the caller to tell once it knows the directory holds a game; nothing when
// the picture was shown. A failure of the import raises and reaches the
// caller.
std::exception_ptr OpenGameDirectory(const std::string& directory, PictureStep picture);

// Shows a failure that OpenGameDirectory returned through the application's
// exception display; nothing for none.
void TellPictureFailure(const std::exception_ptr& failure);

} // namespace Marlinde
