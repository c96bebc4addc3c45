// SPDX-License-Identifier: GPL-3.0-or-later
// Descriptors whose last close would hold the program up.  Closing an inotify instance
// waits until the kernel has retired its watches (an RCU grace period), and the
// program's end would wait with it.  Such descriptors stay open until the program ends;
// a program started to outlive it (the clipboard helper) takes them along, so that the
// last close, and the wait, falls on that program's end, for which nobody waits.
#pragma once

#include <vector>

namespace tagweiser::platform {

// Takes the descriptor over instead of closing it now.
void closeLate(int fd);

// The descriptors given to closeLate so far.
const std::vector<int>& lateDescriptors();

}  // namespace tagweiser::platform
