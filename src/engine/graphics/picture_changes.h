#pragma once

#include <atomic>
#include <cstdint>

// Counts the changes to what a draw list names without holding: shader values and texels written at run
// time. While the count stays put, the same list draws the same picture.
class PictureChanges {
 public:
  static uint64_t Count() { return count.load(std::memory_order_relaxed); }
  static void Note() { count.fetch_add(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<uint64_t> count{0};
};
