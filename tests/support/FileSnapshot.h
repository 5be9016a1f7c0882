#pragma once
// What a file is besides its name, taken at one moment, for tests that
// check what a write kept: its inode, owner, group, mode, extended
// attributes (its ACL among them) and bytes.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <sys/types.h>

struct FileSnapshot {
    bool exists = false;
    ino_t inode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0; // the permission, set-id and sticky bits
    std::map<std::string, std::string> extended;
    std::string contents;
};

FileSnapshot SnapshotOf(const std::string& path);

// What a write lost of what the file had: the names of what differs between
// the two ("owner", "mode", "extended attributes" ..., and "inode" where the
// file should have stayed the same file), one after the other; "" when
// nothing did.
std::string LostAttributes(const FileSnapshot& before, const FileSnapshot& after, bool sameFile);

// An entry of an ACL: a tag (ACL_USER_OBJ 0x01, ACL_USER 0x02,
// ACL_GROUP_OBJ 0x04, ACL_GROUP 0x08, ACL_MASK 0x10, ACL_OTHER 0x20), the
// permissions (4 read, 2 write, 1 execute) and, for users and groups, an id.
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t perm;
    std::uint32_t id = 0xFFFFFFFFu;
};

// The ACL as the system stores it in system.posix_acl_access or
// system.posix_acl_default.
std::string AclText(std::initializer_list<AclEntry> entries);

// Sets an extended attribute; false when the file system takes none.
bool SetAttribute(const std::string& path, const std::string& name, const std::string& value);
