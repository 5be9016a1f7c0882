/*
 * Captures a file's identity, owner, group, permission bits, extended attributes and regular-file
 * bytes, compares two captures, and builds raw ACL attribute values. lstat and the l*xattr calls
 * act on a symbolic link itself, not on its target.
 */
#include "support/FileSnapshot.h"

#include "support/TestDirectory.h"

#include <sys/stat.h>
#include <sys/xattr.h>

FileSnapshot SnapshotOf(const std::string& path)
{
    FileSnapshot s;
    struct stat st;
    // A missing file gives a snapshot with exists false and every other field left at its default.
    if (::lstat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.inode = st.st_ino;
    s.owner = st.st_uid;
    s.group = st.st_gid;
    // 07777 keeps the permission, set-id and sticky bits and drops the file type.
    s.mode = st.st_mode & 07777;
    char names[65536];
    // The names come back as a run of NUL-ended strings. "user.a\0user.b\0" gives n 14: one name
    // at 0, the next at 7. On error n is -1 and the loop never runs.
    const ssize_t n = ::llistxattr(path.c_str(), names, sizeof names);
    for (ssize_t at = 0; at < n;) {
        const std::string name(names + at);
        char value[65536];
        const ssize_t size = ::lgetxattr(path.c_str(), name.c_str(), value, sizeof value);
        if (size >= 0) s.extended[name] = std::string(value, static_cast<std::size_t>(size));
        at += static_cast<ssize_t>(name.size()) + 1;
    }
    if (S_ISREG(st.st_mode)) s.contents = TestDirectory::ReadFile(path);
    return s;
}

std::string LostAttributes(const FileSnapshot& before, const FileSnapshot& after, bool sameFile)
{
    std::string lost;
    // Lists what was not kept. A changed owner and mode give "owner, mode".
    const auto check = [&](bool kept, const char* what) {
        if (!kept) lost += (lost.empty() ? "" : ", ") + std::string(what);
    };
    check(after.exists, "the file");
    // Without sameFile the inode is not compared, since a replaced file gets a new one.
    check(!sameFile || after.inode == before.inode, "inode");
    check(after.owner == before.owner, "owner");
    check(after.group == before.group, "group");
    check(after.mode == before.mode, "mode");
    check(after.extended == before.extended, "extended attributes");
    return lost;
}

// Little-endian: a four-byte header value, then per entry a 2-byte tag, 2-byte perm and 4-byte id.
// Tag 0x04 with perm 6 and the default id gives 04 00 06 00 FF FF FF FF.
std::string AclText(std::initializer_list<AclEntry> entries)
{
    std::string text;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) text += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    for (const AclEntry& e : entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return text;
}

bool SetAttribute(const std::string& path, const std::string& name, const std::string& value)
{
    // Flags 0 creates the attribute or replaces it.
    return ::lsetxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
}
