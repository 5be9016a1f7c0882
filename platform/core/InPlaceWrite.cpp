#include "core/InPlaceWrite.h"

#include "core/FileReader.h"
#include "core/WriteFailure.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The text padded with blanks to at least length bytes.
std::string Padded(std::string_view text, std::size_t length)
{
    std::string padded(text);
    if (padded.size() < length) padded.append(length - padded.size(), ' ');
    return padded;
}

// What an in-place write has changed so far: the bytes from the start, and
// whether the file was cut.
struct Changed {
    std::size_t bytes = 0;
    bool cut = false;
};

void Flush(int fd)
{
    if (const int error = FlushToDisk(fd)) throw WriteFailure("cannot flush to the disk", error);
}

// Puts text over the first bytes of the file, flushes, and only then cuts
// the file to `cut` bytes.
void PutInPlace(int fd, std::string_view text, std::size_t cut, Changed& changed)
{
    const Transfer write = WriteAll(fd, text, 0);
    changed.bytes = write.done;
    if (write.error) throw WriteFailure("cannot write", write.error);
    Flush(fd);
    if (text.size() == cut) return;
    if (::ftruncate(fd, static_cast<off_t>(cut)) != 0) throw WriteFailure("cannot cut it to its new length", errno);
    changed.cut = true;
    Flush(fd);
}

} // namespace

void WriteInPlace(int folder, const std::string& name, std::string_view contents)
{
    RegularFile file = OpenRegularFileAt(folder, name, O_RDWR);
    if (!file.fd.IsOpen()) throw WriteFailure("cannot open it for writing: " + file.reason);
    const int fd = file.fd.Get();
    std::string old;
    if (const int error = ReadToEnd(fd, old)) throw WriteFailure("cannot read what it holds", error);
    const std::string whole = Padded(contents, old.size());
    Changed changed;
    try {
        PutInPlace(fd, whole, contents.size(), changed);
    } catch (const WriteFailure& failure) {
        // Where nothing was written, the file is as it was; otherwise the
        // bytes written, or all once it was cut, get the old ones back
        // (blanks past the old end), and the file its old length.
        if (changed.bytes == 0 && !changed.cut) throw;
        const std::size_t extent = changed.cut ? whole.size() : changed.bytes;
        const std::string back = Padded(old, extent).substr(0, extent);
        if (WriteAll(fd, back, 0).error || ::ftruncate(fd, static_cast<off_t>(old.size())) != 0)
            throw WriteFailure(failure.Reason() + "; its old text could not be put back, so it may be damaged");
        if (const int error = FlushToDisk(fd))
            throw WriteFailure(failure.Reason() + "; its old text is put back, but could not be flushed to the disk (" +
                               std::strerror(error) + ")");
        throw;
    }
}
