#pragma once
// Writing a whole file so that no failure and no kill leaves it truncated
// or half-written, no one else is handed the file on the way, and the file
// keeps what it has besides its bytes.
#include <functional>
#include <string>
#include <string_view>

// Writes the whole text into the file that path names (a native path, not
// resolved). Links are followed as core/PathWalk.h says (not one that
// another user made in a folder everyone may write to); the file a link
// names gets the text and the link stays. Only a regular file is written,
// or a missing one made: a name or link that ends at anything else (a
// device, a named pipe, a socket, a folder, a loop of links) is refused, and
// it and what it names stay as they were. An existing file that may not be
// written (read-only, for the superuser too) is refused.
//
// The text goes into a temporary file beside the file (core/TemporaryFile.h),
// which is flushed to the disk and renamed over the file; then the folder is
// flushed. The old file stays whole until the new one is complete. The new
// file gets the old one's owner, group, mode and extended attributes (its
// ACL among them); a file made where none stood gets what open(O_CREAT) with
// mode 0666 gives there (the umask, or the folder's default ACL).
//
// Where a new file would lose any of that (another user's file, a group
// the user is not in, a file system that refuses an owner, a mode or an
// attribute), where the file has other names (hard links), where the folder
// takes no new file or the rename is refused (another user's file in a
// sticky folder), an existing file that may be written is written in place
// (core/InPlaceWrite.h) instead.
//
// Writers in one folder, in this process or another, take turns: each waits
// until the one before has renamed its file (a minute at most; past that
// the write fails and says so). Where there is no turn to take (a folder
// that may not be read, a file system without locks), a writer uses a
// temporary name of its own and touches no other.
//
// Every failure raises EInOutError "Unable to write to <path>: <reason>", and
// the file is left as it was; where the file had been changed and putting
// the old text back failed too, where another writer's file took its place
// at the same moment, or where only the flush of the folder after the
// rename failed, the message says so.
void WriteFileAtomically(const std::string& path, std::string_view contents);

// Writes a text file that is read back whole (an INI file, a project file)
// as WriteFileAtomically does; a text larger than ReadWholeFile takes is
// refused first, "Unable to write to <path>: it would be larger than ...".
void WriteTextFileAtomically(const std::string& path, std::string_view text);

// Changes an existing regular file as a whole: a copy of it is made as the
// temporary file of WriteFileAtomically, and change is given the copy's path
// to change it; then the copy is flushed and takes the file's place with
// its attributes, as WriteFileAtomically's new file does. Should change
// raise, the copy goes, the file stays as it was and the exception reaches
// the caller. Links and kinds of file are taken as WriteFileAtomically takes
// them.
//
// Returns false, with the file as it was, wherever WriteFileAtomically would
// write in place: the caller may then change the file in place. change must
// write no other file of the same folder, whose turn it would wait for.
bool ChangeThroughCopy(const std::string& path, const std::function<void(const std::string& copy)>& change);
