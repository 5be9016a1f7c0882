#pragma once
// Where a path leads, found by following its symbolic links here rather than
// leaving them to the system, so that one rule holds whatever the machine's
// own setting: a link that stands in a folder everyone may write to and that
// keeps its files to their owners (the sticky bit, as /tmp has) is followed
// only when it belongs to the folder's owner or to the user himself. Anyone
// could have put any other link there, pointing at a file of the user's
// choosing. Each part of the path is looked at and opened with no link
// followed, so nothing swapped in on the way is followed either.
#include "core/FileDescriptor.h"

#include <string>

struct WalkedPath {
    // The folder that holds the last part, open as a place only (O_PATH):
    // good for the *at() calls, not for reading.
    FileDescriptor folder;
    // Its path, with every link on the way replaced by what it names.
    std::string folderPath;
    // The last part: what stands there is no link, or nothing yet. "."
    // when the path names a folder itself.
    std::string name;
    // 0, or why the walk stopped: ENOENT or ENOTDIR for a folder on the way
    // that is missing, ELOOP for too many links, EACCES for a link the rule
    // above refuses (reason then says which), or the system's reason.
    int error = 0;
    std::string reason;

    bool Reached() const { return error == 0; }
    // folderPath and name joined.
    std::string Path() const;
};

// A name in a folder as one path ("" for the folder stands for the current
// one).
std::string JoinedPath(const std::string& folder, const std::string& name);

// Walks the native path (not resolved for case or separators).
WalkedPath WalkPath(const std::string& path);
