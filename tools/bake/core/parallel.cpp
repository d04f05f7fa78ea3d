#include "bake/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        failures[index] = std::current_exception();
      }
    }
  };

  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> workers(std::min(count, cores));
  for (std::thread& worker : workers) worker = std::thread(drain);
  for (std::thread& worker : workers) worker.join();

  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}
