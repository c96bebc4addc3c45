#include "platform/memory.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tagweiser::platform {

void releaseFreedMemory() noexcept {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace tagweiser::platform
