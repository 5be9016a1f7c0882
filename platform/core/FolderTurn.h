#pragma once
// One writer at a time in a folder, in this process or another: the folder
// itself is locked, since it stays while the files in it are replaced.
#include "core/FileDescriptor.h"

class FolderTurn {
public:
    // Waits for the turn in the folder that folder (any descriptor of it,
    // O_PATH too) stands for, kLongestTurnWait at most; past that raises
    // WriteFailure. A folder that may not be read cannot be locked, nor one
    // on a file system without locks: the writer then goes without a turn.
    explicit FolderTurn(int folder);

    // Whether this writer has the turn: no other writer that takes turns
    // writes in the folder until the object goes.
    bool Held() const { return held_; }

    // Puts the folder's entries on the disk, a rename among them; 0, or the
    // system's reason. A folder that may not be read is not flushed (0).
    int FlushFolder() const;

private:
    FileDescriptor fd_;
    bool held_ = false;
};
