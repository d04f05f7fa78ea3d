/*
 * Replaces the global `new` and `delete` with ones built on malloc and free, and counts the
 * requests of each thread.
 */
#include "playtest/session/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int64_t allocations = 0;
}

int64_t AllocationCount() { return allocations; }

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  // malloc(0) may return null, which would look like a failure.
  return std::malloc(size > 0 ? size : 1);
}

void* operator new(size_t size) {
  // Counts through the other overload, so once.
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
