// SPDX-License-Identifier: GPL-3.0-or-later
// How the parts of the program start one another on Linux: the front execs the window,
// the window starts the clipboard helper, descriptors are handed across exec.  Used by
// the Linux-only files (the front app/main.cpp, the instance and clipboard code).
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
