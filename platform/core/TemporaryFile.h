#pragma once
// The temporary file beside a file that the file writer fills and then
// renames over it: always made new for this one write, exclusively and never
// through a link, with mode 0600 until it is complete.
#include "core/FileDescriptor.h"

#include <string>

class TemporaryFile {
public:
    // Makes the temporary file for the file `name` in the folder open at
    // folder (folderPath is its path, for the copy's name and messages).
    //
    // A writer that has its folder's turn uses ".NAME.saving", or
    // ".NAME.<n>.saving" (n up to kTemporaryNameChoices - 1) where a file
    // that is not its to remove holds that name. What stands at these names
    // was left by a writer that did not finish, or is another user's: it is
    // removed where it may be, and never opened. Every one of them is looked
    // at, so that no leftover outlives the write.
    //
    // A writer without a turn removes nothing: it makes a name of its own,
    // ".NAME.<16 random hexadecimal digits>.saving", which nobody else uses.
    //
    // IsOpen() is false when the folder takes no new file; Error() then
    // tells why. Other failures raise WriteFailure.
    TemporaryFile(int folder, const std::string& folderPath, const std::string& name, bool turn);
    // Removes the file unless it was renamed over its target.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return fd_.IsOpen(); }
    int Error() const { return error_; }
    int Fd() const { return fd_.Get(); }
    // The name in the folder, and the whole path.
    const std::string& Name() const { return name_; }
    std::string Path() const;

    // Renames it over the file `target` of the same folder; 0, or the
    // system's reason with the temporary file still in place.
    int RenameOver(const std::string& target);

private:
    int folder_;
    std::string folderPath_;
    std::string name_;
    FileDescriptor fd_;
    int error_ = 0;
    bool renamed_ = false;
};

// The name of the temporary file for a file name (the name without its
// folder) in a folder whose names hold at most nameLimit bytes; tag is ""
// for the first choice, then "1", "2", ... or a writer's own random tag. A
// name that would be too long is shortened, with a hash of the whole name.
std::string TemporaryNameFor(const std::string& fileName, long nameLimit = 255, const std::string& tag = "");
