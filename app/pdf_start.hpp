// SPDX-License-Identifier: GPL-3.0-or-later
// --year JAHR --pdf DATEI: the year overview written as a PDF without a window.
#pragma once

#include "cli/request.hpp"

namespace tagweiser {

// Exit status 0, or 1 with a German message on standard error.
int writeYearPdfFile(int argc, char** argv, const cli::Request& request);

}  // namespace tagweiser
