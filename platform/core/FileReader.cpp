/*
 * Opens only regular files and reads them whole under a size limit. OpenRegularFile walks the path
 * to a folder descriptor and a last name. OpenRegularFileAt then checks the kind without following
 * a link, opens with O_NOFOLLOW and O_NONBLOCK, and checks the kind again on the descriptor. Every
 * failure leaves a RegularFile with no descriptor, an errno and a reason. InputFile holds that
 * result, and ReadWhole checks the size seen at the open, reads at most one byte past the limit,
 * and checks what it got.
 */
#include "core/FileReader.h"

#include "core/Limits.h"
#include "core/PathWalk.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

const char* NotRegular(mode_t mode)
{
    if (S_ISREG(mode)) return "";
    if (S_ISDIR(mode)) return "it is a folder, not a regular file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
    if (S_ISLNK(mode)) return "it is a symbolic link, not a regular file";
    return "it is not a regular file";
}

namespace {

// An empty kind makes the reason the system's text for error. Any descriptor already opened is
// closed, so IsOpen() then reports the failure.
void Fail(RegularFile& file, int error, const char* kind = "")
{
    file.fd.Reset();
    file.error = error;
    file.reason = *kind ? kind : std::strerror(error);
}

} // namespace

RegularFile OpenRegularFile(const std::string& path, int access)
{
    const WalkedPath walk = WalkPath(path);
    if (walk.Reached()) return OpenRegularFileAt(walk.folder.Get(), walk.name, access);
    RegularFile file;
    file.error = walk.error;
    file.reason = walk.reason;
    return file;
}

RegularFile OpenRegularFileAt(int folder, const std::string& fileName, int access)
{
    RegularFile file;
    // The kind is looked at before the open, since opening a device can do
    // something of its own; and again on what was opened, which is what
    // counts should the name have changed in between.
    const int at = folder;
    const char* name = fileName.c_str();
    if (::fstatat(at, name, &file.st, AT_SYMLINK_NOFOLLOW) != 0) {
        Fail(file, errno);
        return file;
    }
    if (const char* kind = NotRegular(file.st.st_mode); *kind) {
        Fail(file, EINVAL, kind);
        return file;
    }
    file.fd.Reset(RetryAfterSignal(
        [&] { return ::openat(at, name, access | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW); }));
    if (!file.fd.IsOpen()) {
        // A link put in the file's place since it was looked at.
        Fail(file, errno, errno == ELOOP ? NotRegular(S_IFLNK) : "");
        return file;
    }
    // Refreshes st from the opened file, so Size() and the kind check below describe what was
    // opened, not what was looked at.
    if (::fstat(file.fd.Get(), &file.st) != 0) {
        Fail(file, errno);
        return file;
    }
    if (const char* kind = NotRegular(file.st.st_mode); *kind) Fail(file, EINVAL, kind);
    return file;
}

InputFile::InputFile(const std::string& path) : file_(OpenRegularFile(path, O_RDONLY)) {}

bool InputFile::ReadInto(std::string& contents, std::size_t most)
{
    if (!IsOpen()) return false;
    const int error = ReadToEnd(file_.fd.Get(), contents, most);
    if (error == 0) return true;
    file_.error = error;
    file_.reason = std::strerror(error);
    return false;
}

// A size equal to the limit passes and one byte more is refused; the message gives the limit in
// whole MiB, shifted right by 20.
std::string BeyondReadLimit(std::size_t size)
{
    if (size <= kReadFileSizeLimit) return {};
    return "larger than " + std::to_string(kReadFileSizeLimit >> 20) + " MiB, more than any such file holds";
}

bool InputFile::ReadWhole(std::string& contents)
{
    contents.clear();
    if (!IsOpen()) return false;
    std::string beyond = BeyondReadLimit(Size());
    if (beyond.empty()) {
        // Reserved only after the size check, so a huge recorded size never allocates.
        contents.reserve(Size());
        // One byte past the limit tells a file that grew beyond it.
        if (!ReadInto(contents, kReadFileSizeLimit + 1)) return false;
        beyond = BeyondReadLimit(contents.size());
    }
    if (beyond.empty()) return true;
    contents.clear();
    file_.reason = "it is " + beyond;
    return false;
}

bool ReadWholeFile(const std::string& path, std::string& contents, std::string* reason)
{
    InputFile file(path);
    if (file.ReadWhole(contents)) return true;
    if (reason) *reason = file.Reason();
    return false;
}
