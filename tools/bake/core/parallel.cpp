/*
 * Spreads numbered calls over a group of threads that draw the next index from a shared counter.
 * Failures are kept by index and looked at only after every thread has been joined, so one failing
 * call does not stop the others.
 */
#include "bake/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// The build's own limit, when one is set, so that a build held to a few jobs does not bake on every core.
size_t WorkerLimit() {
  if (const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL")) {
    const std::string_view text = level;
    size_t limit = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
    // Only a whole positive number counts: "8" gives 8, while "8x" and "0" fall through to the
    // number of cores.
    if (error == std::errc() && end == text.data() + text.size() && limit > 0) return limit;
  }
  // hardware_concurrency may return 0 when it cannot tell.
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        // Each index is drawn by one thread only, so the slots need no lock.
        failures[index] = std::current_exception();
      }
    }
  };

  std::vector<std::thread> workers(std::min(count, WorkerLimit()));
  for (std::thread& worker : workers) worker = std::thread(drain);
  for (std::thread& worker : workers) worker.join();

  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}
