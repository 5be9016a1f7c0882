// import.xqz: turns the PCX picture named by "PCX" "picture" in Ormlux.ini
// into the Windows bitmap "tmp.bmp" in the current directory. It takes no
// arguments. Anything it cannot read, and a picture larger than Marlinde
// shows, ends it with a non-zero exit status and one line on its error
// stream; "tmp.bmp" is then left as it was.
//
// The picture is decoded straight into the rows of the bitmap file, which is
// then written in one go: the bitmap is the only copy of the picture held.
#include "pictureconv/BmpWriter.h"
#include "pictureconv/PcxDecoder.h"
#include "pictureconv/PictureHandOver.h"

#include "core/FilePaths.h"
#include "core/FileWriter.h"
#include "core/IniFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

// Reads up to size bytes from fd into out; the count read, or -1.
ssize_t ReadFully(int fd, char* out, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

class OpenFile {
public:
    explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// The whole PCX file, read into a buffer of its own length. The header is
// checked first, so that a picture that is refused from its header alone
// (too large, of an unknown kind) is not read at all.
std::string ReadPicture(const std::string& picture)
{
    const OpenFile file(ResolvePath(picture));
    struct stat st;
    if (file.Fd() < 0 || ::fstat(file.Fd(), &st) != 0 || !S_ISREG(st.st_mode))
        throw ImportFailure("cannot read " + picture);
    std::string contents(kPcxHeaderSize, '\0');
    const ssize_t headerRead = ReadFully(file.Fd(), contents.data(), contents.size());
    if (headerRead < 0) throw ImportFailure("cannot read " + picture);
    contents.resize(static_cast<std::size_t>(headerRead));
    CheckPcxHeader(contents);

    const std::size_t have = contents.size();
    contents.resize(std::max(have, static_cast<std::size_t>(st.st_size)));
    const ssize_t rest = ReadFully(file.Fd(), contents.data() + have, contents.size() - have);
    if (rest < 0) throw ImportFailure("cannot read " + picture);
    contents.resize(have + static_cast<std::size_t>(rest));
    // Whatever has been added to the file since its length was taken.
    char more[65536];
    for (ssize_t n; (n = ReadFully(file.Fd(), more, sizeof more)) != 0;) {
        if (n < 0) throw ImportFailure("cannot read " + picture);
        contents.append(more, static_cast<std::size_t>(n));
    }
    return contents;
}

void Convert()
{
    const std::string picture = PictureSetting();
    try {
        const std::string file = ReadPicture(picture);
        const PcxPicture pcx(file);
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
