// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own parts.  On Linux: the command-line front (tagweiser), the window
// (tagweiser-window, with Qt) and the clipboard helper (tagweiser-clipboard, plain xcb);
// the front runs what needs no display itself and starts the others
// (programs_linux.hpp).  On Windows one program, tagweiser.exe, is all of them.
#pragma once

#include <string>

namespace tagweiser::platform {

// Whether the window program is also the front a user starts (Windows), so that it
// meets a running window itself.
bool windowIsFront();

// The running program's own path, "tagweiser" when it cannot be found.
std::string programPath();

// A data file the program ships (the school holidays' table): in $TAGWEISER_DATA_DIR
// when that is set (for tests, and packages that keep the data elsewhere), else beside
// the program, or in prefix/share/tagweiser for a program in prefix/bin or
// prefix/libexec/tagweiser; empty when it is not there.
std::string programDataFile(const std::string& name);

// The program a user starts, which a desktop's starter or the Run key should name: the
// front, also when asked from the window program.
std::string frontProgramPath();

}  // namespace tagweiser::platform
