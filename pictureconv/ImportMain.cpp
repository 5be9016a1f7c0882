// import.xqz: turns the PCX picture named by "PCX" "picture" in Ormlux.ini
// into the Windows bitmap "tmp.bmp" in the current directory. It takes no
// arguments. Anything it cannot read ends it with a non-zero exit status and
// one line on its error stream; "tmp.bmp" is then left as it was.
#include "pictureconv/BmpWriter.h"
#include "pictureconv/PcxDecoder.h"

#include "core/FilePaths.h"
#include "core/FileWriter.h"
#include "core/IniFile.h"

#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>

namespace {

const char* const kSettingsFile = "Ormlux.ini";
const char* const kSection = "PCX";
const char* const kKey = "picture";
const char* const kBitmapFile = "tmp.bmp";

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

void Convert()
{
    const std::string picture = PictureSetting();
    std::string file;
    if (!ReadWholeFile(ResolvePath(picture), file)) throw ImportFailure("cannot read " + picture);
    RgbImage image;
    try {
        image = DecodePcx(file);
    } catch (const PcxError& e) {
        throw ImportFailure(picture + ": " + e.what());
    }
    WriteFileAtomically(ResolvePath(kBitmapFile), EncodeBmp(image));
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
    std::fprintf(stderr, "import.xqz: %s\n", OneLine(message).c_str());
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
