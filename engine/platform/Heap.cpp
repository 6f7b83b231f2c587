#include "engine/platform/Heap.h"

#include <cstdlib>
#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void keepFreedMemory() {
#ifdef __GLIBC__
    // The most that the library accepts: smaller blocks come from the heap, and are used again.
    constexpr int OwnPagesFrom = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

} // namespace engine
