#pragma once
// Replacing a file's contents as careful editors do, so that a save never destroys what it
// should not: the old contents stay intact until the new ones are complete.
#include <string>

// Puts bytes into the file at path. Returns "" or, as a sentence fragment for a message, why
// nothing was written.
// - A symbolic link is followed: its target gets the contents and the link stays.
// - A target that is not a regular file (a device, a folder, a pipe) is refused, and so is one
//   the user may not write: access() denies it, or its mode lets nobody write (root passes
//   access() for every file, but a file marked read-only stays so).
// - A regular file is replaced by a new file written beside it and renamed over it once it is
//   on disk; the new file gets the old one's permissions. That needs a writable folder.
// - A file with more than one name (hard links) is overwritten in place, so that every name
//   sees the new contents.
std::string ReplaceFileContents(const std::string& path, const std::string& bytes);
