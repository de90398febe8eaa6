#include "platform/system/HeapReuse.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

void KeepLargeBlocksInHeap()
{
  constexpr std::uintptr_t MiB = 1 << 20, HugePage = 2 * MiB;
  mallopt(M_MMAP_THRESHOLD, 32 * MiB);
  mallopt(M_TRIM_THRESHOLD, 128 * MiB);
  // The heap grows by this much at a time rather than by each block.
  mallopt(M_TOP_PAD, 64 * MiB);
  // Grows the heap now, and lets the system back what it grew by with huge pages: a fault of one
  // takes the place of the faults of 512 small ones. Pages are still only taken as they are used.
  void *block = std::malloc(16 * MiB);
  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(block) + HugePage - 1) & ~(HugePage - 1);
  std::free(block);
  const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(HugePage - 1);
  if (block && to > from)
    madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
}
