#pragma once
// Writing a whole file so that no failure leaves it truncated or
// half-written.
#include <string>
#include <string_view>

// Writes the whole text into the file that path names (a native path, not
// resolved). A symbolic link is written through: the file it names gets the
// text and the link stays.
//
// The text goes into a temporary file beside the file, which is flushed to
// the disk and then renamed over the file, so the old file stays whole until
// the new one is complete. The temporary file has a fixed name made from the
// file's (".NAME.saving", shortened with a hash of the name where that would
// exceed the folder's name limit); a writer killed before its rename leaves
// it behind, and the next write of the same file takes it over. Writers of
// the same file in several processes take turns.
//
// A new file gets the mode that open(O_CREAT, 0666) gives under the umask; a
// replaced file keeps its mode, and its owner and group where the user may
// keep them.
//
// In a folder that takes no new file, an existing file that may be written is
// written in place from the whole text: it is never left shorter than the new
// text when the write succeeds, and a write that fails puts the old text back.
//
// An existing file that may not be written (read-only, for the superuser
// too) is refused. Every failure raises EInOutError "Unable to write to
// <path>: <reason>", and the file is left as it was; where even putting the
// old text back failed, the message says so.
void WriteFileAtomically(const std::string& path, std::string_view contents);

// The file a path names once every symbolic link in its last part has been
// followed (the path itself when it is no link or names nothing yet).
std::string FollowLinks(const std::string& path);

// The name of the temporary file that WriteFileAtomically uses for a file
// name (the name without its folder).
std::string TemporaryNameFor(const std::string& fileName, long nameLimit = 255);
