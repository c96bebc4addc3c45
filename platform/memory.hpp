// SPDX-License-Identifier: GPL-3.0-or-later
// Gives memory that the program used and freed back to the system, so that it sits
// small in the tray all day.  Does nothing where the C library cannot (Windows).
#pragma once

namespace tagweiser::platform {

void releaseFreedMemory() noexcept;

}  // namespace tagweiser::platform
