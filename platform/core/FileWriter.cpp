#include "core/FileWriter.h"

#include "core/Exceptions.h"
#include "core/FileReader.h"
#include "core/Windows1252.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kTemporarySuffix = ".saving";
constexpr int kMostLinksFollowed = 40;
// How many names a temporary file may take, should others' files hold the
// first ones.
constexpr int kTemporaryChoices = 8;
// How long a writer waits for the one before it in the same folder.
constexpr std::chrono::seconds kLongestTurnWait{60};

// A failure of the write, with the system's reason.
class WriteFailure {
public:
    WriteFailure(const std::string& doing, int error) : reason_(doing + ": " + std::strerror(error)) {}
    explicit WriteFailure(std::string reason) : reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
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

// Writes all of contents at offset at. *written, when given, counts the
// bytes written so far, also when the write then fails.
void WriteAll(int fd, std::string_view contents, off_t at, std::size_t* written = nullptr)
{
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::pwrite(fd, contents.data() + done, contents.size() - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw WriteFailure("cannot write", errno);
        if (n == 0) throw WriteFailure("cannot write", EIO);
        done += static_cast<std::size_t>(n);
        if (written) *written = done;
    }
}

void Flush(int fd)
{
    // A file system that keeps nothing to flush says EINVAL.
    if (::fsync(fd) != 0 && errno != EINVAL) throw WriteFailure("cannot flush to the disk", errno);
}

// One writer at a time in a folder: the folder itself is locked, since it
// stays while the files in it are replaced. Another writer's turn is waited
// for, a minute at most.
class FolderTurn {
public:
    explicit FolderTurn(const std::string& folder)
    {
        do {
            fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
        } while (fd_ < 0 && errno == EINTR);
        // A folder that may not be read cannot be locked, nor one on a file
        // system without locks: its writers go without turns.
        if (fd_ < 0) return;
        const auto deadline = std::chrono::steady_clock::now() + kLongestTurnWait;
        long pause = 20000; // nanoseconds, doubled up to two milliseconds
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) return;
            if (std::chrono::steady_clock::now() > deadline) {
                ::close(fd_);
                throw WriteFailure("another program has been writing in its folder for a minute and is still at it");
            }
            const timespec wait{0, pause};
            ::nanosleep(&wait, nullptr);
            if (pause < 2000000) pause *= 2;
        }
    }
    ~FolderTurn()
    {
        if (fd_ >= 0) ::close(fd_); // the lock goes with it
    }
    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;

    // Puts the folder's entries on the disk, a rename among them; 0, or the
    // system's reason.
    int FlushFolder() const
    {
        // A file system that keeps nothing to flush says EINVAL.
        return fd_ >= 0 && ::fsync(fd_) != 0 && errno != EINVAL ? errno : 0;
    }

private:
    int fd_ = -1;
};

// The file to be written, once its links have been followed. Raises for
// what may not be written.
struct Target {
    std::string path;
    bool exists = false;
    struct stat st {};
};

Target Examine(const std::string& path)
{
    Target target{path};
    if (::lstat(path.c_str(), &target.st) != 0) {
        if (errno != ENOENT) throw WriteFailure("cannot look at it", errno);
        return target;
    }
    target.exists = true;
    if (S_ISLNK(target.st.st_mode)) throw WriteFailure("cannot follow its symbolic links", ELOOP);
    if (const char* kind = NotRegular(target.st.st_mode); *kind) throw WriteFailure(kind);
    // Read-only for everybody holds for the superuser too, who could
    // otherwise open it for writing; the rename would replace it all the
    // same, since only the folder's permission counts for that.
    if ((target.st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
        throw WriteFailure("the file is read-only");
    return target;
}

// A new temporary file beside target, made for this write alone, and its
// name. -1 when the folder takes no new file; errno then tells why.
int CreateTemporary(const std::string& target, std::string& temporary)
{
    const std::string folder = FolderOf(target);
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = 255;
    int fd = -1;
    int refused = 0;
    for (int choice = 0; choice < kTemporaryChoices; ++choice) {
        const std::string name = InFolder(folder, TemporaryNameFor(NameOf(target), limit, choice));
        // Writers take turns, so what stands at the name was left by one
        // that did not finish, or is another user's: it is removed where it
        // may be, and never opened. Every name is looked at, so that no
        // leftover outlives this write.
        struct stat st;
        if (::lstat(name.c_str(), &st) == 0 && ::unlink(name.c_str()) != 0) {
            if (errno == EACCES || errno == EROFS) refused = errno;
            continue;
        }
        if (fd >= 0 || refused) continue;
        do {
            fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            temporary = name;
        } else if (errno == EACCES || errno == EPERM || errno == EROFS) {
            refused = errno;
        } else if (errno != EEXIST) {
            throw WriteFailure("cannot make the temporary file " + name, errno);
        }
    }
    if (fd >= 0) return fd;
    if (refused) {
        errno = refused;
        return -1;
    }
    throw WriteFailure("cannot make a temporary file beside it: every name for one is held by another user's file");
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

using Filling = std::function<void(int fd, const std::string& temporary)>;

// A new file made by fill beside the target and renamed over it, in the
// writer's turn. 0 when done; the system's reason, with nothing done, when
// the folder takes no new file.
int Replace(const FolderTurn& turn, const Target& target, const Filling& fill)
{
    std::string temporary;
    const int fd = CreateTemporary(target.path, temporary);
    if (fd < 0) return errno;
    try {
        fill(fd, temporary);
        // Only now: until the file is whole, nobody else may open it.
        SetMode(fd, target.exists ? &target.st : nullptr);
        Flush(fd);
        if (::rename(temporary.c_str(), target.path.c_str()) != 0) throw WriteFailure("cannot replace it", errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        ::close(fd);
        throw;
    }
    ::close(fd);
    if (const int error = turn.FlushFolder())
        throw WriteFailure("it is written, but its folder could not be flushed to the disk (" +
                           std::string(std::strerror(error)) + "), so a crash could yet give back the old file");
    return 0;
}

// Copies the whole file at source into fd.
void CopyInto(const std::string& source, int fd)
{
    const InputFile in(source);
    if (!in.IsOpen()) throw WriteFailure("cannot read it: " + in.Reason());
    // In the kernel where it can; byte by byte through a buffer otherwise.
    for (bool first = true;; first = false) {
        const ssize_t n = ::copy_file_range(in.Fd(), nullptr, fd, nullptr, std::size_t(1) << 30, 0);
        if (n > 0) continue;
        if (n == 0) return;
        if (errno == EINTR) continue;
        if (!first || (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP))
            throw WriteFailure("cannot copy it", errno);
        break;
    }
    char buf[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::read(in.Fd(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw WriteFailure("cannot read it", errno);
        if (n == 0) return;
        WriteAll(fd, std::string_view(buf, static_cast<std::size_t>(n)), at);
        at += n;
    }
}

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

// Puts text over the first `length` bytes of the file, to which it is padded
// with blanks, flushes, and only then cuts the file to `cut` bytes, so that
// a kill in between leaves the text followed by blanks.
void PutInPlace(int fd, std::string_view text, std::size_t cut, Changed& changed)
{
    WriteAll(fd, text, 0, &changed.bytes);
    Flush(fd);
    if (text.size() == cut) return;
    if (::ftruncate(fd, static_cast<off_t>(cut)) != 0) throw WriteFailure("cannot cut it to its new length", errno);
    changed.cut = true;
    Flush(fd);
}

// In place, for a file whose folder takes no temporary file; on failure the
// old text back.
void WriteInPlace(const std::string& target, std::string_view contents)
{
    int fd;
    do {
        fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throw WriteFailure("cannot open it for writing", errno);
    struct stat st {};
    std::string old;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !ReadOpenFile(fd, old)) {
        const int error = S_ISREG(st.st_mode) ? errno : EINVAL;
        ::close(fd);
        throw WriteFailure("cannot read what it holds", error);
    }
    const std::string whole = Padded(contents, old.size());
    Changed changed;
    try {
        PutInPlace(fd, whole, contents.size(), changed);
    } catch (const WriteFailure& failure) {
        // Where nothing was written, the file is as it was; otherwise the
        // bytes written, or all once it was cut, get the old ones back
        // (blanks past the old end), and the file its old length.
        bool restored = changed.bytes == 0 && !changed.cut;
        if (!restored) {
            const std::size_t extent = changed.cut ? whole.size() : changed.bytes;
            const std::string back = Padded(old, extent).substr(0, extent);
            Changed again;
            try {
                PutInPlace(fd, back, old.size(), again);
                restored = true;
            } catch (const WriteFailure&) {
            }
        }
        ::close(fd);
        if (restored) throw;
        throw WriteFailure(failure.Reason() + "; its old text could not be put back, so it may be damaged");
    }
    ::close(fd);
}

} // namespace

std::string TemporaryNameFor(const std::string& fileName, long nameLimit, int choice)
{
    const std::string tail = (choice == 0 ? std::string() : "." + std::to_string(choice)) + kTemporarySuffix;
    std::string name = "." + fileName + tail;
    if (static_cast<long>(name.size()) <= nameLimit) return name;
    // ".<start of the name>~<hash of the whole name>[.<choice>].saving"
    const std::string hash = NameHash(fileName);
    const long room = nameLimit - 1 - 1 - static_cast<long>(hash.size()) - static_cast<long>(tail.size());
    // Not in the middle of a UTF-8 character.
    const std::string_view start = Utf8Prefix(fileName, room > 0 ? static_cast<std::size_t>(room) : 0);
    return "." + std::string(start) + "~" + hash + tail;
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
    try {
        const std::string followed = FollowLinks(path);
        const FolderTurn turn(FolderOf(followed));
        // Looked at in the writer's turn, so that no other writer of ours
        // changes it in between.
        const Target target = Examine(followed);
        const int refused = Replace(turn, target, [&](int fd, const std::string&) { WriteAll(fd, contents, 0); });
        if (refused == 0) return;
        if (!target.exists) throw WriteFailure("the folder takes no new file", refused);
        WriteInPlace(target.path, contents);
    } catch (const WriteFailure& failure) {
        throw EInOutError(UnableToWriteMessage(path) + ": " + failure.Reason());
    }
}

bool ChangeThroughCopy(const std::string& path, const std::function<void(const std::string& copy)>& change)
{
    try {
        const std::string followed = FollowLinks(path);
        const FolderTurn turn(FolderOf(followed));
        const Target target = Examine(followed);
        if (!target.exists) throw WriteFailure("cannot open it", ENOENT);
        return Replace(turn, target, [&](int fd, const std::string& copy) {
                   CopyInto(target.path, fd);
                   change(copy);
               }) == 0;
    } catch (const WriteFailure& failure) {
        throw EInOutError(UnableToWriteMessage(path) + ": " + failure.Reason());
    }
}
