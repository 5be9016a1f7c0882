#pragma once
// What a file has besides its bytes, that a file made to take its place must
// be given: owner, group, mode and extended attributes, its access control
// list (ACL) among them. And what a new file gets where no file stood.
#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

struct FileAttributes {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0; // permissions and the set-id and sticky bits
    // Every extended attribute the user may read, by name, its ACL last.
    std::vector<std::pair<std::string, std::string>> extended;
};

// The attributes of the file `name` in the folder open at folder, whose
// status is st; nothing, with *why said, when they cannot all be read.
std::optional<FileAttributes> ReadAttributes(int folder, const std::string& name, const struct stat& st,
                                             std::string& why);

// Gives the open file fd (ours, made new) every one of the attributes, and
// takes from it every extended attribute the file does not have; "" when it
// holds them all afterwards, otherwise which one it could not be given.
std::string GiveAttributes(int fd, const FileAttributes& attributes);

// Gives the open file fd (ours, made new in the folder open at folder) what
// open(O_CREAT) with mode 0666 gives a new file there: the permissions the
// folder's default ACL allows, with that ACL, where it has one; those the
// umask leaves otherwise. "" when done, otherwise why not.
std::string GiveNewFileAttributes(int fd, int folder);
