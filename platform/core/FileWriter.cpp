#include "core/FileWriter.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/Windows1252.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kTemporarySuffix = ".saving";
constexpr int kMostLinksFollowed = 40;

// A failure of the write with the system's reason.
class WriteFailure {
public:
    WriteFailure(std::string doing, int error) : doing_(std::move(doing)), error_(error) {}
    std::string Reason() const { return doing_ + ": " + std::strerror(error_); }
    int Error() const { return error_; }

private:
    std::string doing_;
    int error_;
};

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string InFolder(const std::string& folder, const std::string& name)
{
    if (folder == ".") return name;
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// FNV-1a, 64 bits, as sixteen hexadecimal digits.
std::string NameHash(const std::string& name)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// The umask of the process, read without changing it where the system says
// it; otherwise set and set back.
mode_t CurrentUmask()
{
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "Umask: %o", &mask) == 1) {
                found = true;
                break;
            }
        std::fclose(status);
        if (found) return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

void WriteAll(int fd, std::string_view contents, off_t at)
{
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::pwrite(fd, contents.data() + done, contents.size() - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw WriteFailure("cannot write", errno);
        if (n == 0) throw WriteFailure("cannot write", EIO);
        done += static_cast<std::size_t>(n);
    }
}

void Flush(int fd)
{
    // A file system that keeps nothing to flush says EINVAL.
    if (::fsync(fd) != 0 && errno != EINVAL) throw WriteFailure("cannot flush to the disk", errno);
}

// The temporary file beside target, opened and locked, emptied. Nothing when
// the folder takes no new file; errno then tells why.
int OpenTemporary(const std::string& temporary)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        int fd;
        do {
            fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            // A leftover that is not ours to open (another user's, a link):
            // the folder is ours to write, so it goes.
            const int error = errno;
            struct stat st;
            if ((error == EACCES || error == EPERM || error == ELOOP) && ::lstat(temporary.c_str(), &st) == 0 &&
                ::unlink(temporary.c_str()) == 0)
                continue;
            errno = error;
            return -1;
        }
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        // Another writer may have renamed or removed the file while we
        // waited for it: then its name stands for another file, or none.
        struct stat mine, named;
        if (::fstat(fd, &mine) == 0 && ::lstat(temporary.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
            mine.st_dev == named.st_dev && mine.st_ino == named.st_ino) {
            if (::ftruncate(fd, 0) == 0) return fd;
            const int error = errno;
            ::unlink(temporary.c_str());
            ::close(fd);
            errno = error;
            return -1;
        }
        ::close(fd);
    }
    errno = EBUSY;
    return -1;
}

// Gives the new file the mode, owner and group it should have.
void SetMode(int fd, const struct stat* replaced)
{
    if (!replaced) {
        ::fchmod(fd, 0666 & ~CurrentUmask());
        return;
    }
    // Only the superuser may give a file away; anyone may keep a group he
    // belongs to. Either may fail without harm: the file is then ours.
    const uid_t keep = static_cast<uid_t>(-1);
    const uid_t owner = ::geteuid() == 0 ? replaced->st_uid : keep;
    if (::fchown(fd, owner, replaced->st_gid) != 0 && owner != keep) {
        const int groupOnly = ::fchown(fd, keep, replaced->st_gid);
        static_cast<void>(groupOnly);
    }
    ::fchmod(fd, replaced->st_mode & 07777);
}

// Through a temporary file and a rename. 0 when written; the system's
// reason when the folder takes no temporary file; raises for every other
// failure.
int WriteByRename(const std::string& target, std::string_view contents, const struct stat* replaced)
{
    const std::string folder = FolderOf(target);
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = 255;
    const std::string temporary = InFolder(folder, TemporaryNameFor(NameOf(target), limit));
    const int fd = OpenTemporary(temporary);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) return errno;
        throw WriteFailure("cannot make the temporary file " + temporary, errno);
    }
    try {
        SetMode(fd, replaced);
        WriteAll(fd, contents, 0);
        Flush(fd);
        if (::rename(temporary.c_str(), target.c_str()) != 0) throw WriteFailure("cannot replace it", errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        ::close(fd);
        throw;
    }
    ::close(fd); // the lock goes with it
    return 0;
}

// In place, for a file whose folder takes no temporary file: the whole new
// text first, then the file cut to its length; on failure the old text back.
void WriteInPlace(const std::string& target, std::string_view contents)
{
    int fd;
    do {
        fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throw WriteFailure("cannot open it for writing", errno);
    struct stat st;
    std::string old;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular || !ReadOpenFile(fd, old)) {
        const int error = regular ? errno : EINVAL;
        ::close(fd);
        throw WriteFailure("cannot read what it holds", error);
    }
    try {
        WriteAll(fd, contents, 0);
        if (contents.size() < old.size() && ::ftruncate(fd, static_cast<off_t>(contents.size())) != 0)
            throw WriteFailure("cannot cut it to its new length", errno);
        Flush(fd);
    } catch (const WriteFailure& failure) {
        bool restored = true;
        try {
            WriteAll(fd, old, 0);
            if (::ftruncate(fd, static_cast<off_t>(old.size())) != 0) restored = false;
            Flush(fd);
        } catch (const WriteFailure&) {
            restored = false;
        }
        ::close(fd);
        if (restored) throw;
        throw WriteFailure(failure.Reason() + "; its old text could not be put back, so it may be damaged",
                           failure.Error());
    }
    ::close(fd);
}

} // namespace

std::string TemporaryNameFor(const std::string& fileName, long nameLimit)
{
    std::string name = "." + fileName + kTemporarySuffix;
    if (static_cast<long>(name.size()) <= nameLimit) return name;
    // ".<start of the name>~<hash of the whole name>.saving"
    const std::string hash = NameHash(fileName);
    const long room = nameLimit - 1 - 1 - static_cast<long>(hash.size()) - static_cast<long>(std::strlen(kTemporarySuffix));
    // Not in the middle of a UTF-8 character.
    const std::string_view start = Utf8Prefix(fileName, room > 0 ? static_cast<std::size_t>(room) : 0);
    return "." + std::string(start) + "~" + hash + kTemporarySuffix;
}

std::string FollowLinks(const std::string& path)
{
    std::string current = path;
    for (int i = 0; i < kMostLinksFollowed; ++i) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0) return current;
        target.resize(static_cast<std::size_t>(n));
        current = target.front() == '/' ? target : InFolder(FolderOf(current), target);
    }
    return current;
}

void WriteFileAtomically(const std::string& path, std::string_view contents)
{
    const std::string target = FollowLinks(path);
    try {
        struct stat st;
        const bool exists = ::stat(target.c_str(), &st) == 0;
        // Read-only for everybody holds for the superuser too, who could
        // otherwise open it for writing; the rename would replace it all the
        // same, since only the folder's permission counts for that.
        if (exists && S_ISREG(st.st_mode) && ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
            throw WriteFailure("the file is read-only", EACCES);
        const int refused = WriteByRename(target, contents, exists ? &st : nullptr);
        if (refused == 0) return;
        if (!exists) throw WriteFailure("the folder takes no new file", refused);
        WriteInPlace(target, contents);
    } catch (const WriteFailure& failure) {
        throw EInOutError("Unable to write to " + path + ": " + failure.Reason());
    }
}
