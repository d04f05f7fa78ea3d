#include "platform/common/large_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
// The heap takes one step of this much at once, so that what is advised below is a wide stretch nobody
// has touched yet: the system backs a large page only where it faults one in whole. A crowd's nodes and
// components fit in it many times over.
constexpr size_t kStep = size_t{256} << 20;
// After the step, the heaps grow as the C library's would (its default pad): a step of that size taken by
// each thread's heap would keep whatever the thread once held, such as a picture being decoded.
constexpr size_t kUsualPad = size_t{128} << 10;
// Larger blocks that the top of a heap has no room for get pages of their own, which go back to the
// system when the block is freed.
constexpr int kLargestFromHeap = 1 << 20;

uintptr_t Break() { return reinterpret_cast<uintptr_t>(sbrk(0)); }

}  // namespace

void PutHeapOnLargePages() {
  // The allocator takes these only when it is the C library's own (not under a sanitizer, say). Trimming
  // waits for twice a step of free space, so the advised step is never given back.
  if (mallopt(M_TOP_PAD, kStep) != 1 || mallopt(M_TRIM_THRESHOLD, 2 * kStep) != 1 ||
      mallopt(M_MMAP_THRESHOLD, kLargestFromHeap) != 1)
    return;
  // One block larger than the free space at the top of the heap makes it take a step now. That space,
  // at the end of the heap, is then the step, untouched but for its first bytes.
  // (Held in a volatile, since a compiler may leave out a block that is freed unused.)
  void* volatile step = std::malloc(mallinfo2().keepcost + 1);
  std::free(step);
  uintptr_t end = Break();
  const uintptr_t begin = (end - mallinfo2().keepcost + kLargePage - 1) & ~(kLargePage - 1);
  end &= ~(kLargePage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  mallopt(M_TOP_PAD, kUsualPad);
}
