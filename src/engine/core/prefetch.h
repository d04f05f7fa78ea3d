#pragma once

#include <cstddef>

inline constexpr size_t kCacheLineBytes = 64;

// Asks for the first cache lines of a record that a walk will soon reach, so that it waits less on memory.
inline void PrefetchLines(const void* record, int lines) {
  for (int line = 0; line < lines; ++line) {
    __builtin_prefetch(static_cast<const char*>(record) + kCacheLineBytes * line);
  }
}

// The same for every line that those bytes touch.
inline void PrefetchBytes(const void* first, size_t size) {
  if (size == 0) return;
  const auto* at = static_cast<const char*>(first);
  const char* last = at + size - 1;
  for (; at < last; at += kCacheLineBytes) __builtin_prefetch(at);
  __builtin_prefetch(last);
}
