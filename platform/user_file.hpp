// SPDX-License-Identifier: GPL-3.0-or-later
// Files in the user's configuration that people edit by hand or manage with dotfile
// tools, and the files the program exports: read and written only when they are regular
// files, through a symbolic link only to a file the user owns, and replaced whole
// through a new file beside them, so that a write is either done or not, whatever ends
// it (owner, group and mode kept).
// Paths are UTF-8 strings: the window reads its setting at every start, and on Linux
// that stays clear of the C++ library's path code, whose pages would stay in memory.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tagweiser::platform {

// A failed read or write, with a German message that names the file and the reason.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct FileContents {
    bool exists = false;  // false: there is no file (or only a link to nothing)
    std::string bytes;
};

// Reads a regular file of at most maxSize bytes.  A missing file is not an error;
// anything that is not a regular file (a folder, a FIFO, a device) is, and so is a
// larger file.  Never blocks on a FIFO.
FileContents readUserFile(const std::string& file, std::size_t maxSize);

// Replaces the file's contents: into a new file beside it (or beside the regular file a
// link leads to), every write checked, renamed over it at the end, so a full disk, a
// kill or a crash leaves what was there as it was and no file behind; the end signals
// remove the new file.  A missing file is created with its folders.  Refuses links to
// nothing and to files of other users, files of other users (one could not give them
// back), files one may not write and everything that is not a regular file; raises
// FileError that names the file.
void writeUserFile(const std::string& file, std::string_view bytes);

// The same for an export such as the PDF, into an existing folder; returns "" or the
// German reason (the file's name is the caller's to say).
std::string replaceFile(const std::string& file, std::string_view bytes);

// Removes the file (a link itself, not what it leads to); a missing file is fine.
void removeUserFile(const std::string& file);

// $XDG_CONFIG_HOME, or ~/.config when it is unset, empty or relative.  Raises
// FileError when neither it nor HOME is known.
std::string userConfigFolder();

// folder/name, without a doubled separator when folder ends in one.
std::string joinPath(std::string_view folder, std::string_view name);

// Whether no file can be there at all: a folder stands in its place, or a part of the
// path cannot be entered.
bool cannotHoldFile(const std::string& file);

// The path with its links and dots resolved; empty when it cannot be (errno says why).
// POSIX only.
std::string realPath(const char* path);

}  // namespace tagweiser::platform
