#include "platform/core/large_blocks.hpp"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace zs::platform {

void MapLargeBlocksApart()
{
#if defined(M_MMAP_THRESHOLD)
    // A fixed bound also keeps the heaps' trimming at its default, instead of raising it with the bound.
    constexpr int kLargeBlock = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace zs::platform
