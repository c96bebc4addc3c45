// SPDX-License-Identifier: GPL-3.0-or-later
#include <malloc.h>

#include "platform/memory.hpp"

namespace tagweiser::platform {

void releaseFreedMemory() noexcept {
    malloc_trim(0);  // glibc
}

}  // namespace tagweiser::platform
