#pragma once
// Turning a game PCX cockpit picture into the editor's picture.
//
// ConvertCockpitPicture hands the PCX file's path to the picture converter
// import.xqz through Ormlux.ini (section "PCX", key "picture"; the path
// never travels on a command line), runs the converter without a shell
// (found by the program search of core/ProgramStart.h: this program's
// folder, the working directory, the system folders, the Windows
// directory, then PATH; no window; waited for with a time limit) and loads
// the bitmap it writes, "tmp.bmp" in the current directory, into
// editor->Image1, up to the largest picture the editor shows
// (core/Limits.h), which the converter refuses to exceed.
//
// Any failure raises an Exception with a clear message and leaves the
// editor's picture as it was: a path holding a line break, a converter that
// is missing, cannot start, fails (its error text is in the message), ends
// abnormally or runs past its time limit, a converter that ends without
// writing a new "tmp.bmp", "Cannot open file tmp.bmp" and "Bitmap image is
// not valid". The callers set the caption only after it returns, and
// nothing here touches the tables, so they stay as they were too. An older
// "tmp.bmp" is never shown as the new picture.
#include "core/Exceptions.h"
#include "pictureconv/PictureHandOver.h"

#include <chrono>
#include <string>

namespace Marlinde {

void ConvertCockpitPicture(const std::string& pcxPath);

// The program that converts and how long it may take. The program is
// "import.xqz", found by the program search; a name with a directory part
// is taken as it stands. Tests put a stand-in of their own here.
struct PictureConverterCall {
    std::string program = PictureHandOver::kProgram;
    std::chrono::milliseconds timeLimit{30000};
};
PictureConverterCall& PictureConverterSetup();

} // namespace Marlinde
