#pragma once
// Writing a whole file so that no failure and no kill leaves it truncated
// or half-written, and no one else is handed the file on the way.
#include <functional>
#include <string>
#include <string_view>

// Writes the whole text into the file that path names (a native path, not
// resolved). A symbolic link is followed: the file it names gets the text
// and the link stays. Only a regular file is written, or a missing one made:
// a name or link that ends at anything else (a device, a named pipe, a
// socket, a folder, a loop of links) is refused, and it and what it names
// stay as they were.
//
// The text goes into a temporary file beside the file, made new for this
// write alone (exclusively, never through a link), which is flushed to the
// disk and renamed over the file; then the folder is flushed. The old file
// stays whole until the new one is complete. The temporary file is named
// after the file: ".NAME.saving", or ".NAME.<n>.saving" where a file that is
// not ours to remove holds that name, each shortened with a hash of the name
// where it would exceed the folder's name limit. A writer killed before its
// rename leaves its temporary file behind; the next write of the same file
// removes it, and never opens it.
//
// Writers in one folder, in this process or another, take turns: each waits
// until the one before has renamed its file (a minute at most; past that
// the write fails and says so).
//
// A new file gets the mode that open(O_CREAT, 0666) gives under the umask; a
// replaced file keeps its mode, and its owner and group where the user may
// keep them.
//
// In a folder that takes no new file, an existing file that may be written is
// written in place: the whole new text, padded with blanks to the old
// length, is written and flushed before the file is cut to its new length,
// so that even a kill in between leaves the new text (blanks at the end read
// as nothing); a write that fails puts the old text back.
//
// An existing file that may not be written (read-only, for the superuser
// too) is refused. Every failure raises EInOutError "Unable to write to
// <path>: <reason>", and the file is left as it was; where the file had been
// changed and putting the old text back failed too, or where only the flush
// of the folder after the rename failed, the message says so.
void WriteFileAtomically(const std::string& path, std::string_view contents);

// Changes an existing regular file as a whole: a copy of it is made beside
// it, as the temporary file of WriteFileAtomically, and change is given the
// copy's name to change it; then the copy is flushed and renamed over the
// file, with the file's mode, owner and group. Should change raise, the copy
// goes, the file stays as it was and the exception reaches the caller. Links
// and kinds of file are taken as WriteFileAtomically takes them.
//
// Returns false, having done nothing, where the folder takes no new file:
// the caller may then change the file in place. change must write no other
// file of the same folder, whose turn it would wait for.
bool ChangeThroughCopy(const std::string& path, const std::function<void(const std::string& copy)>& change);

// The file a path names once every symbolic link in its last part has been
// followed (the path itself when it is no link or names nothing yet; the
// last link reached when there are too many).
std::string FollowLinks(const std::string& path);

// The name of the temporary file that WriteFileAtomically tries as its
// choice number `choice` (from 0) for a file name (the name without its
// folder).
std::string TemporaryNameFor(const std::string& fileName, long nameLimit = 255, int choice = 0);
