// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memory.hpp"

namespace tagweiser::platform {

void releaseFreedMemory() noexcept {}  // the C run-time's heap returns what it can itself

}  // namespace tagweiser::platform
