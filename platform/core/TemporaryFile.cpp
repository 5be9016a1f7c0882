/*
 * Names and creates the temporary file that a write fills before renaming it over its target, and
 * removes it when the write does not get that far. TemporaryNameFor builds the name, shortening a
 * long one. The constructor either clears and tries the fixed names in turn or makes one random
 * name, and keeps a refusing folder's reason in error_ instead of raising. RenameOver marks the
 * file renamed so that the destructor leaves it alone.
 */
#include "core/TemporaryFile.h"

#include "core/Fnv1a.h"
#include "core/Limits.h"
#include "core/PathWalk.h"
#include "core/Windows1252.h"
#include "core/WriteFailure.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kTemporarySuffix = ".saving";

std::string Hexadecimal(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// A tag that no other writer picks: random, from the system.
std::string RandomTag()
{
    std::uint64_t value = 0;
    // Anything but the full eight bytes raises.
    if (::getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value))
        throw WriteFailure("cannot name a temporary file", errno);
    return Hexadecimal(value);
}

// These mean the folder takes no new file: the caller learns it from Error() rather than from a
// raise.
bool FolderRefuses(int error) { return error == EACCES || error == EPERM || error == EROFS; }

} // namespace

std::string TemporaryNameFor(const std::string& fileName, long nameLimit, const std::string& tag)
{
    const std::string tail = (tag.empty() ? std::string() : "." + tag) + kTemporarySuffix;
    std::string name = "." + fileName + tail;
    if (static_cast<long>(name.size()) <= nameLimit) return name;
    // ".<start of the name>~<hash of the whole name>[.<tag>].saving"
    const std::string hash = Hexadecimal(Fnv1a64(fileName));
    // Room for the start of the name: the limit less the dot, the "~", 16 hash digits and the
    // tail. With 255 and no tag, 255-1-1-16-7 leaves 230 bytes.
    const long room = nameLimit - 1 - 1 - static_cast<long>(hash.size()) - static_cast<long>(tail.size());
    // Not in the middle of a UTF-8 character.
    const std::string_view start = Utf8Prefix(fileName, room > 0 ? static_cast<std::size_t>(room) : 0);
    return "." + std::string(start) + "~" + hash + tail;
}

TemporaryFile::TemporaryFile(int folder, const std::string& folderPath, const std::string& name, bool turn)
    : folder_(folder), folderPath_(folderPath)
{
    long limit = ::fpathconf(folder, _PC_NAME_MAX);
    // Where the folder gives no limit, 255 bytes is taken.
    if (limit <= 0) limit = 255;
    const auto create = [&](const std::string& candidate) {
        return RetryAfterSignal([&] {
            // O_EXCL with O_NOFOLLOW fails on anything already at the name, a link included, so
            // the file opened is always a new one.
            return ::openat(folder, candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        });
    };
    if (!turn) {
        const std::string candidate = TemporaryNameFor(name, limit, RandomTag());
        fd_.Reset(create(candidate));
        if (fd_.IsOpen())
            name_ = candidate;
        else if (FolderRefuses(errno))
            error_ = errno;
        else
            throw WriteFailure("cannot make the temporary file " + candidate, errno);
        return;
    }
    for (int choice = 0; choice < kTemporaryNameChoices; ++choice) {
        const std::string candidate = TemporaryNameFor(name, limit, choice == 0 ? "" : std::to_string(choice));
        struct stat st;
        // Something stands at this name and could not be removed. EPERM, as a sticky folder gives
        // for another user's file, only moves on to the next name; other refusals are kept.
        if (::fstatat(folder, candidate.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            ::unlinkat(folder, candidate.c_str(), 0) != 0) {
            if (FolderRefuses(errno) && errno != EPERM) error_ = errno;
            continue;
        }
        // Once a file is open or the folder has refused, the remaining names are still looked at
        // so that leftovers there are removed, but nothing more is made.
        if (fd_.IsOpen() || error_) continue;
        fd_.Reset(create(candidate));
        if (fd_.IsOpen()) {
            name_ = candidate;
        } else if (FolderRefuses(errno)) {
            error_ = errno;
        } else if (errno != EEXIST) {
            throw WriteFailure("cannot make the temporary file " + candidate, errno);
        }
    }
    if (!fd_.IsOpen() && !error_)
        throw WriteFailure("cannot make a temporary file beside it: every name for one is held by another user's file");
}

TemporaryFile::~TemporaryFile()
{
    // After a rename, name_ no longer holds this file, so nothing is removed.
    if (fd_.IsOpen() && !renamed_) ::unlinkat(folder_, name_.c_str(), 0);
}

std::string TemporaryFile::Path() const { return JoinedPath(folderPath_, name_); }

int TemporaryFile::RenameOver(const std::string& target)
{
    if (::renameat(folder_, name_.c_str(), folder_, target.c_str()) != 0) return errno;
    renamed_ = true;
    return 0;
}
