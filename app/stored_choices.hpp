// SPDX-License-Identifier: GPL-3.0-or-later
// The user's stored settings as the command line takes them where a call leaves them
// open (the state of the school holidays, whether the views draw them and of which
// schools), read without Qt; a value that cannot be read counts as not set.
#pragma once

#include "cli/commands.hpp"

namespace tagweiser {

cli::Choices storedChoices();

}  // namespace tagweiser
