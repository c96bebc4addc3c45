// SPDX-License-Identifier: GPL-3.0-or-later
// The standard streams and arguments of the program as a command line.  On Windows the
// program is a GUI program: started from a console it writes to that console, with
// bytes as they are (no \r added) and UTF-8 shown as such; its arguments are taken from
// the UTF-16 command line, not the ANSI code page.  On POSIX systems a standard stream
// the caller closed is opened on /dev/null before anything else can take its number
// (Qt's event descriptor, the run lock, the instance socket), and a file-size limit
// makes a write fail instead of ending the program.
#pragma once

#include <string>
#include <vector>

namespace tagweiser::platform {

// Call first in main.
void prepareStandardStreams();

// Whether standard output was closed when the program started: what it writes there
// goes nowhere, which the command line says instead of reporting success.
bool standardOutputClosed();

// Whether standard output is a terminal that shows ANSI colours and video attributes
// (on Windows a console with virtual terminal processing, switched on here).
bool standardOutputIsTerminal();

// The arguments after the program name, as UTF-8.
std::vector<std::string> commandLineArguments(int argc, char** argv);

}  // namespace tagweiser::platform
