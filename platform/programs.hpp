// The program's own parts: the command-line front (tagweiser), the window
// (tagweiser-window, with Qt) and the clipboard helper (tagweiser-clipboard, plain
// xcb).  The front runs what needs no display itself and starts the others.
#pragma once

#include <string>
#include <vector>

namespace tagweiser::platform {

// The path of a part beside the running program, or in ../libexec/tagweiser when
// installed; empty when it is in neither place.
std::string siblingProgram(const std::string& name);

// Replaces this process with program, argv[0] set to name.  Returns only on failure
// (with errno set).
void execProgram(const std::string& program, const std::string& name,
                 const std::vector<std::string>& args);

// Lets a descriptor survive exec.
bool keepAcrossExec(int fd);

}  // namespace tagweiser::platform
