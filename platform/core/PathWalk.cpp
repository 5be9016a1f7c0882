/*
 * Resolves a path one name at a time, holding each folder reached as an open descriptor rather
 * than handing the whole path to the system. Links are read and their targets spliced into the
 * names still to walk, after the checks of MayFollow and a count against kMostLinksFollowed.
 * folderPath keeps a text of the folder reached alongside the descriptor. The walk ends with the
 * folder and the last name in it, or with error and reason set by Stop.
 */
#include "core/PathWalk.h"

#include "core/Limits.h"

#include <cstring>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The parts of a path, empty ones and "." left out.
std::deque<std::string> PartsOf(const std::string& path)
{
    std::deque<std::string> parts;
    std::size_t start = 0;
    // Testing with <= also takes the text after the last slash, so "a//b/" gives "a" and "b".
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(start, slash - start);
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = slash + 1;
    }
    return parts;
}

// The folder above a path that holds no link; "" stands for the current
// folder.
std::string Parent(const std::string& folder)
{
    if (folder == "/") return folder;
    const std::size_t slash = folder.rfind('/');
    const std::string last = slash == std::string::npos ? folder : folder.substr(slash + 1);
    // With no part that can be dropped, ".." is added instead: "" gives ".." and "../.." gives
    // "../../..".
    if (folder.empty() || last == "..") return JoinedPath(folder, "..");
    if (slash == std::string::npos) return "";
    // "/usr" gives "/", "a/b" gives "a".
    return slash == 0 ? "/" : folder.substr(0, slash);
}

// Whether a link may be followed where it stands.
bool MayFollow(const struct stat& folder, const struct stat& link)
{
    // A folder with the sticky bit that everyone may write to; its links are followed only when
    // owned by the folder's owner or the effective user.
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == folder.st_uid || link.st_uid == ::geteuid();
}

int OpenPlace(int at, const char* name)
{
    // Opened only as a place to look names up from, without following a link, so every link is met
    // by WalkPath's own checks.
    return RetryAfterSignal([&] { return ::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
}

void Stop(WalkedPath& walk, int error, std::string reason = {})
{
    walk.error = error;
    walk.reason = reason.empty() ? std::strerror(error) : std::move(reason);
}

// Moves the walk into the folder name of the folder at (of the current
// folder for AT_FDCWD); false, with the walk stopped, when it cannot.
bool Enter(WalkedPath& walk, int at, const char* name)
{
    const int fd = OpenPlace(at, name);
    if (fd < 0) {
        Stop(walk, errno);
        return false;
    }
    walk.folder.Reset(fd);
    return true;
}

} // namespace

std::string JoinedPath(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// A walk that ended on a folder reports that folder: "/usr" with "." gives "/usr", while an empty
// folderPath gives ".".
std::string WalkedPath::Path() const { return name == "." && !folderPath.empty() ? folderPath : JoinedPath(folderPath, name); }

WalkedPath WalkPath(const std::string& path)
{
    WalkedPath walk;
    if (path.empty()) {
        Stop(walk, ENOENT);
        return walk;
    }
    std::deque<std::string> parts = PartsOf(path);
    // A path that ends in a separator, "." or ".." names a folder.
    const std::string lastPart = path.substr(path.rfind('/') + 1);
    const bool namesFolder = lastPart.empty() || lastPart == "." || lastPart == "..";
    walk.folderPath = path.front() == '/' ? "/" : "";
    if (!Enter(walk, AT_FDCWD, path.front() == '/' ? "/" : ".")) return walk;
    int links = 0;
    while (!parts.empty()) {
        const std::string part = std::move(parts.front());
        parts.pop_front();
        // The last part of a path that names a folder is still walked into.
        const bool final = parts.empty() && !namesFolder;
        if (part == "..") {
            // Entered through the descriptor, so ".." is the parent of the folder actually
            // reached, even after links.
            if (!Enter(walk, walk.folder.Get(), "..")) return walk;
            walk.folderPath = Parent(walk.folderPath);
            continue;
        }
        struct stat st;
        if (::fstatat(walk.folder.Get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // A missing last name is no error: the walk returns the folder it would stand in.
            if (errno == ENOENT && final) {
                walk.name = part;
                return walk;
            }
            Stop(walk, errno);
            return walk;
        }
        if (S_ISLNK(st.st_mode)) {
            struct stat folder;
            if (::fstat(walk.folder.Get(), &folder) != 0) { Stop(walk, errno); return walk; }
            if (!MayFollow(folder, st)) {
                Stop(walk, EACCES,
                     "it is reached through the symbolic link " + JoinedPath(walk.folderPath, part) +
                         ", which another user made in a folder everyone may write to");
                return walk;
            }
            if (++links > kMostLinksFollowed) { Stop(walk, ELOOP); return walk; }
            // Sized from the length the link states, or kLinkTextLimit when it states none.
            std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : kLinkTextLimit) + 1, '\0');
            const ssize_t n = ::readlinkat(walk.folder.Get(), part.c_str(), target.data(), target.size());
            if (n <= 0) { Stop(walk, n == 0 ? ENOENT : errno); return walk; }
            target.resize(static_cast<std::size_t>(n));
            std::deque<std::string> more = PartsOf(target);
            const std::string lastOfTarget = target.substr(target.rfind('/') + 1);
            // A final link whose target names a folder gets "." after it, so the walk ends inside
            // that folder.
            if (final && (lastOfTarget.empty() || lastOfTarget == "." || lastOfTarget == "..")) more.push_back(".");
            // In "a/b/c" with b pointing to "x/y", the names left become x, y, c.
            parts.insert(parts.begin(), more.begin(), more.end());
            if (target.front() == '/') {
                if (!Enter(walk, AT_FDCWD, "/")) return walk;
                walk.folderPath = "/";
            }
            continue;
        }
        if (final) {
            walk.name = part;
            return walk;
        }
        if (!S_ISDIR(st.st_mode)) { Stop(walk, ENOTDIR); return walk; }
        if (!Enter(walk, walk.folder.Get(), part.c_str())) return walk;
        walk.folderPath = JoinedPath(walk.folderPath, part);
    }
    // Every part was a folder: the walk stands in the last one and names it ".".
    walk.name = ".";
    return walk;
}
