#include "core/FileAttributes.h"

#include "core/FileDescriptor.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr const char* kAccessAcl = "system.posix_acl_access";
constexpr const char* kDefaultAcl = "system.posix_acl_default";

std::string Because(const std::string& what, int error) { return what + " (" + std::strerror(error) + ")"; }

bool NoAttributesHere(int error) { return error == ENOTSUP || error == ENODATA; }

// Lists and reads the extended attributes of whatever a descriptor stands
// for, an O_PATH one too, through its name in /proc.
class AttributeSource {
public:
    explicit AttributeSource(int fd) : path_("/proc/self/fd/" + std::to_string(fd)) {}

    // 0, or the system's reason; a file system without extended
    // attributes has none.
    int List(std::vector<std::string>& names) const
    {
        std::string all;
        for (;;) {
            const ssize_t size = ::listxattr(path_.c_str(), nullptr, 0);
            if (size < 0) return NoAttributesHere(errno) ? 0 : errno;
            all.resize(static_cast<std::size_t>(size));
            const ssize_t n = ::listxattr(path_.c_str(), all.data(), all.size());
            if (n >= 0) {
                all.resize(static_cast<std::size_t>(n));
                break;
            }
            if (errno != ERANGE) return errno;
        }
        for (std::size_t at = 0; at < all.size();) {
            const std::size_t end = all.find('\0', at);
            names.push_back(all.substr(at, end - at));
            at = end == std::string::npos ? all.size() : end + 1;
        }
        return 0;
    }

    // 0, or the system's reason (ENODATA: none of that name).
    int Get(const std::string& name, std::string& value) const
    {
        for (;;) {
            const ssize_t size = ::getxattr(path_.c_str(), name.c_str(), nullptr, 0);
            if (size < 0) return errno;
            value.resize(static_cast<std::size_t>(size));
            const ssize_t n = ::getxattr(path_.c_str(), name.c_str(), value.data(), value.size());
            if (n >= 0) {
                value.resize(static_cast<std::size_t>(n));
                return 0;
            }
            if (errno != ERANGE) return errno;
        }
    }

private:
    std::string path_;
};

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

// An ACL as the system stores it in its extended attribute: a version, then
// entries of a tag, permissions and an id, little-endian.
constexpr std::uint32_t kAclVersion = 2;
constexpr std::size_t kAclHeader = 4;
constexpr std::size_t kAclEntry = 8;
enum AclTag : std::uint16_t { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Group = 0x08, Mask = 0x10, Other = 0x20 };

std::uint16_t Get16(const std::string& b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

void Put16(std::string& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}

// The access ACL and mode that a new file with the requested mode gets from
// a folder's default ACL, as the system makes them; false for a text that is
// no ACL. *extended tells whether the ACL says more than the mode does.
bool AclForNewFile(std::string& acl, mode_t& mode, bool& extended)
{
    if (acl.size() < kAclHeader || (acl.size() - kAclHeader) % kAclEntry != 0) return false;
    if ((Get16(acl, 0) | static_cast<std::uint32_t>(Get16(acl, 2)) << 16) != kAclVersion) return false;
    std::size_t groupObj = 0, mask = 0;
    extended = false;
    for (std::size_t at = kAclHeader; at < acl.size(); at += kAclEntry) {
        const std::uint16_t tag = Get16(acl, at);
        std::uint16_t perm = Get16(acl, at + 2);
        switch (tag) {
        case UserObj:
            perm &= static_cast<std::uint16_t>((mode >> 6) & 7);
            mode &= static_cast<mode_t>(perm << 6) | ~mode_t(S_IRWXU);
            break;
        case Other:
            perm &= static_cast<std::uint16_t>(mode & 7);
            mode &= static_cast<mode_t>(perm) | ~mode_t(S_IRWXO);
            break;
        case GroupObj:
            groupObj = at;
            break;
        case Mask:
            mask = at;
            extended = true;
            break;
        case User:
        case Group:
            extended = true;
            break;
        default:
            return false;
        }
        Put16(acl, at + 2, perm);
    }
    const std::size_t group = mask ? mask : groupObj;
    if (!group) return false;
    const auto perm = static_cast<std::uint16_t>(Get16(acl, group + 2) & ((mode >> 3) & 7));
    Put16(acl, group + 2, perm);
    mode &= static_cast<mode_t>(perm << 3) | ~mode_t(S_IRWXG);
    return true;
}

} // namespace

std::optional<FileAttributes> ReadAttributes(int folder, const std::string& name, const struct stat& st,
                                             std::string& why)
{
    FileAttributes attributes;
    attributes.owner = st.st_uid;
    attributes.group = st.st_gid;
    attributes.mode = st.st_mode & 07777;
    const FileDescriptor file(
        RetryAfterSignal([&] { return ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC); }));
    if (!file.IsOpen()) {
        why = Because("cannot look at its attributes", errno);
        return std::nullopt;
    }
    const AttributeSource source(file.Get());
    std::vector<std::string> names;
    if (const int error = source.List(names)) {
        why = Because("cannot list its extended attributes", error);
        return std::nullopt;
    }
    // The ACL last: setting it sets the group permissions of the mode too.
    std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return n != kAccessAcl; });
    for (const std::string& n : names) {
        std::string value;
        const int error = source.Get(n, value);
        if (error == ENODATA) continue; // gone since it was listed
        if (error) {
            why = Because("cannot read its extended attribute " + n, error);
            return std::nullopt;
        }
        attributes.extended.emplace_back(n, std::move(value));
    }
    return attributes;
}

std::string GiveAttributes(int fd, const FileAttributes& attributes)
{
    // The owner first: a change of owner clears the set-id bits and file
    // capabilities, which come back with the mode and the attributes.
    if (::fchown(fd, attributes.owner, attributes.group) != 0) return Because("cannot keep its owner and group", errno);
    std::vector<std::string> own;
    if (const int error = AttributeSource(fd).List(own)) return Because("cannot list extended attributes", error);
    for (const std::string& n : own) {
        const bool kept = std::any_of(attributes.extended.begin(), attributes.extended.end(),
                                      [&](const auto& a) { return a.first == n; });
        if (!kept && ::fremovexattr(fd, n.c_str()) != 0 && errno != ENODATA)
            return Because("cannot leave out the extended attribute " + n, errno);
    }
    if (::fchmod(fd, attributes.mode) != 0) return Because("cannot keep its mode", errno);
    for (const auto& [n, value] : attributes.extended) {
        std::string now;
        if (AttributeSource(fd).Get(n, now) == 0 && now == value) continue;
        if (::fsetxattr(fd, n.c_str(), value.data(), value.size(), 0) != 0)
            return Because("cannot keep its extended attribute " + n, errno);
    }
    // What the file system made of it: one that squashes owners says yes
    // and does otherwise.
    struct stat st;
    if (::fstat(fd, &st) != 0) return Because("cannot look at the new file", errno);
    if (st.st_uid != attributes.owner || st.st_gid != attributes.group) return "cannot keep its owner and group";
    if ((st.st_mode & 07777) != attributes.mode) return "cannot keep its mode";
    return {};
}

std::string GiveNewFileAttributes(int fd, int folder)
{
    mode_t mode = 0666;
    std::string acl;
    const int error = AttributeSource(folder).Get(kDefaultAcl, acl);
    bool extended = false;
    if (error && !NoAttributesHere(error)) return Because("cannot read its folder's default ACL", error);
    if (error)
        mode &= ~CurrentUmask();
    else if (!AclForNewFile(acl, mode, extended))
        return "its folder's default ACL cannot be read";
    if (::fchmod(fd, mode) != 0) return Because("cannot give it its mode", errno);
    if (extended && ::fsetxattr(fd, kAccessAcl, acl.data(), acl.size(), 0) != 0)
        return Because("cannot give it its folder's ACL", errno);
    return {};
}
