#pragma once
// Turning a game PCX cockpit picture into the editor's picture.
//
// ConvertCockpitPicture hands the PCX file's path to the picture converter
// import.xqz through Ormlux.ini (section "PCX", key "picture"), runs the
// converter (no shell; its own directory, then the working directory, then
// PATH; hidden; waited for with a time limit) and loads the bitmap it
// writes, "tmp.bmp", into editor->Image1.
//
// Any failure (converter missing, failed with its error text, timed out,
// "Cannot open file %s", "Bitmap image is not valid") raises an Exception
// with a clear message and leaves the picture, caption and tables as they
// were.
#include <string>

namespace Marlinde {

void ConvertCockpitPicture(const std::string& pcxPath);

} // namespace Marlinde
