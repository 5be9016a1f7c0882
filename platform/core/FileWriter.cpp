#include "core/FileWriter.h"

#include "core/Exceptions.h"
#include "core/FileAttributes.h"
#include "core/FileReader.h"
#include "core/FolderTurn.h"
#include "core/InPlaceWrite.h"
#include "core/PathWalk.h"
#include "core/TemporaryFile.h"
#include "core/WriteFailure.h"

#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// The file to be written, once its links have been followed.
struct Target {
    WalkedPath walk;
    bool exists = false;
    struct stat st {};
    // What a file that takes its place must be given; nothing for a new
    // file, or where the file is written in place.
    std::optional<FileAttributes> attributes;
    // Why it is written in place, where it is known before the write.
    std::string inPlace;
};

// Raises for what may not be written.
Target Examine(WalkedPath walk)
{
    Target target;
    target.walk = std::move(walk);
    const int folder = target.walk.folder.Get();
    const char* name = target.walk.name.c_str();
    if (::fstatat(folder, name, &target.st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) throw WriteFailure("cannot look at it", errno);
        return target;
    }
    target.exists = true;
    if (const char* kind = NotRegular(target.st.st_mode); *kind) throw WriteFailure(kind);
    // Read-only for everybody holds for the superuser too, who could
    // otherwise open it for writing; the rename would replace it all the
    // same, since only the folder's permission counts for that.
    if ((target.st.st_mode & 0222) == 0 || ::faccessat(folder, name, W_OK, 0) != 0)
        throw WriteFailure("the file is read-only");
    if (target.st.st_nlink > 1)
        target.inPlace = "it has other names";
    else if (::geteuid() != 0 && target.st.st_uid != ::geteuid())
        target.inPlace = "it is another user's";
    else
        target.attributes = ReadAttributes(folder, name, target.st, target.inPlace);
    return target;
}

// How a replacement by rename ended.
enum class Replaced { Done, InPlace };

using Filling = std::function<void(int fd, const std::string& temporary)>;

// A new file made by fill beside the target and renamed over it, in the
// writer's turn where there is one. InPlace, with nothing changed, where
// the file would be better written in place; why tells why.
Replaced Replace(const FolderTurn& turn, const Target& target, const Filling& fill, std::string& why)
{
    const int folder = target.walk.folder.Get();
    TemporaryFile temporary(folder, target.walk.folderPath, target.walk.name, turn.Held());
    if (!temporary.IsOpen()) {
        why = "the folder takes no new file (" + std::string(std::strerror(temporary.Error())) + ")";
        return Replaced::InPlace;
    }
    fill(temporary.Fd(), temporary.Path());
    // Only now: until the file is whole, nobody else may open it.
    why = target.attributes ? GiveAttributes(temporary.Fd(), *target.attributes)
                            : GiveNewFileAttributes(temporary.Fd(), folder);
    if (!why.empty()) {
        if (target.exists) return Replaced::InPlace;
        throw WriteFailure(why);
    }
    if (const int error = FlushToDisk(temporary.Fd())) throw WriteFailure("cannot flush to the disk", error);
    if (const int error = temporary.RenameOver(target.walk.name)) {
        if (target.exists && (error == EPERM || error == EACCES)) {
            why = "it may not be replaced (" + std::string(std::strerror(error)) + ")";
            return Replaced::InPlace;
        }
        throw WriteFailure("cannot replace it", error);
    }
    // A writer without a turn may meet another one at the same moment:
    // only the file it made tells success.
    struct stat made, now;
    if (::fstat(temporary.Fd(), &made) != 0 ||
        ::fstatat(folder, target.walk.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || made.st_ino != now.st_ino ||
        made.st_dev != now.st_dev)
        throw WriteFailure("another program wrote it at the same moment, so it holds that program's text");
    if (const int error = turn.FlushFolder())
        throw WriteFailure("it is written, but its folder could not be flushed to the disk (" +
                           std::string(std::strerror(error)) + "), so a crash could yet give back the old file");
    return Replaced::Done;
}

// Copies the whole file at source into fd.
void CopyInto(int folder, const std::string& source, int fd)
{
    const RegularFile in = OpenRegularFileAt(folder, source, O_RDONLY);
    if (!in.fd.IsOpen()) throw WriteFailure("cannot read it: " + in.reason);
    // In the kernel where it can; through a buffer otherwise.
    for (bool first = true;; first = false) {
        const ssize_t n =
            RetryAfterSignal([&] { return ::copy_file_range(in.fd.Get(), nullptr, fd, nullptr, std::size_t(1) << 30, 0); });
        if (n > 0) continue;
        if (n == 0) return;
        if (!first || (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP))
            throw WriteFailure("cannot copy it", errno);
        break;
    }
    char buf[65536];
    for (off_t at = 0;;) {
        const Transfer read = ReadAll(in.fd.Get(), buf, sizeof buf);
        if (read.error) throw WriteFailure("cannot read it", read.error);
        if (const Transfer write = WriteAll(fd, std::string_view(buf, read.done), at); write.error)
            throw WriteFailure("cannot write", write.error);
        at += static_cast<off_t>(read.done);
        if (read.done < sizeof buf) return;
    }
}

// The target of path, looked at in the writer's turn, so that no other
// writer of ours changes it in between; and the turn. The walk goes to the
// target once the turn is taken.
struct Write {
    explicit Write(const std::string& path) : walk(Walk(path)), turn(walk.folder.Get()), target(Examine(std::move(walk))) {}

    static WalkedPath Walk(const std::string& path)
    {
        WalkedPath walked = WalkPath(path);
        if (!walked.Reached()) throw WriteFailure(walked.reason);
        return walked;
    }

    WalkedPath walk;
    FolderTurn turn;
    Target target;
};

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view contents)
{
    try {
        const Write write(path);
        const Target& target = write.target;
        std::string why = target.inPlace;
        if (why.empty() &&
            Replace(write.turn, target, [&](int fd, const std::string&) {
                if (const Transfer t = WriteAll(fd, contents, 0); t.error) throw WriteFailure("cannot write", t.error);
            }, why) == Replaced::Done)
            return;
        if (!target.exists) throw WriteFailure(why);
        WriteInPlace(target.walk.folder.Get(), target.walk.name, contents);
    } catch (const WriteFailure& failure) {
        throw EInOutError(UnableToWriteMessage(path) + ": " + failure.Reason());
    }
}

void WriteTextFileAtomically(const std::string& path, std::string_view text)
{
    if (const std::string beyond = BeyondReadLimit(text.size()); !beyond.empty())
        throw EInOutError(UnableToWriteMessage(path) + ": it would be " + beyond);
    WriteFileAtomically(path, text);
}

bool ChangeThroughCopy(const std::string& path, const std::function<void(const std::string& copy)>& change)
{
    try {
        const Write write(path);
        const Target& target = write.target;
        if (!target.exists) throw WriteFailure("cannot open it", ENOENT);
        std::string why = target.inPlace;
        return why.empty() && Replace(write.turn, target, [&](int fd, const std::string& copy) {
                                  CopyInto(target.walk.folder.Get(), target.walk.name, fd);
                                  change(copy);
                              }, why) == Replaced::Done;
    } catch (const WriteFailure& failure) {
        throw EInOutError(UnableToWriteMessage(path) + ": " + failure.Reason());
    }
}
