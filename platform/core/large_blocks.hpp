// How the process's heap treats large blocks (decoded pictures, several MiB each).
//
//   MapLargeBlocksApart  blocks of 4 MiB and more get mappings of their own, returned to the
//                        system the moment they are freed. Left to itself, the C library raises
//                        that bound to the largest block freed so far, and then keeps large
//                        blocks in its heaps, one per thread that allocated; a picture decoded on
//                        a worker and freed on the main thread stays resident in the worker's
//                        heap for the whole run. Call once, first in main. Does nothing where the
//                        C library offers no such setting.
#pragma once

namespace zs::platform {

void MapLargeBlocksApart();

}  // namespace zs::platform
