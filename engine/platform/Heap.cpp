#include "engine/platform/Heap.h"

#include <cstdlib>
#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void keepFreedMemory() {
#ifdef __GLIBC__
    // Blocks of this size and more, the meshes and shapes of a level as it is built, each take pages of their own and
    // give them back when freed. Kept in the heap, they left it full of holes that the next level's pieces did not all
    // fit, so that its pages stood twice as high as what it held. Fixed, since the library would otherwise raise it
    // after every such block that is freed.
    constexpr int OwnPagesFrom = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
    // What is freed below that stays, and is used again.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

} // namespace engine
