// import.xqz: turns the PCX picture named by "PCX" "picture" in Ormlux.ini
// into the Windows bitmap "tmp.bmp" in the current directory. It takes no
// arguments. Anything it cannot read, and a picture larger than Marlinde
// shows, ends it with a non-zero exit status and one line on its error
// stream; "tmp.bmp" is then left as it was.
//
// The picture is decoded straight from its file into the rows of the bitmap
// file, which is then written in one go: the bitmap is the only copy of the
// picture held, and of the PCX file only a block at a time.
#include "pictureconv/BmpWriter.h"
#include "pictureconv/PcxDecoder.h"
#include "pictureconv/PcxFileSource.h"
#include "pictureconv/PictureHandOver.h"

#include "core/FilePaths.h"
#include "core/FileReader.h"
#include "core/FileWriter.h"
#include "core/IniFile.h"

#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>

namespace {

using namespace PictureHandOver;

class ImportFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string PictureSetting()
{
    TIniFile settings(kSettingsFile);
    const std::string picture = settings.ReadString(kSection, kKey, "");
    if (picture.empty())
        throw ImportFailure(std::string("no picture named under [") + kSection + "] " + kKey + " in " +
                            kSettingsFile);
    return picture;
}

// The picture is read from its file as it is decoded: the header first, so
// that a picture refused from its header alone (too large, of an unknown
// kind) reads nothing more, then only the bytes the picture needs
// (PcxPicture), whatever the file's length.
void Convert()
{
    const std::string picture = PictureSetting();
    const InputFile file(ResolvePath(picture));
    if (!file.IsOpen()) throw ImportFailure("cannot read " + picture + ": " + file.Reason());
    try {
        PcxFileSource source(file.Fd(), file.Size());
        const PcxPicture pcx(source);
        BmpFile bitmap(pcx.Width(), pcx.Height());
        pcx.DecodeInto(bitmap.Rows());
        WriteFileAtomically(ResolvePath(kBitmapFile), bitmap.Bytes());
    } catch (const PcxError& e) {
        throw ImportFailure(picture + ": " + e.what());
    }
}

// One line, whatever the message holds.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, OneLine(message).c_str());
    return 1;
}

} // namespace

int main()
{
    try {
        Convert();
        return 0;
    } catch (const std::bad_alloc&) {
        return Fail("not enough memory for the picture");
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
