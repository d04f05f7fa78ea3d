#pragma once

#include <cstddef>
#include <functional>

// Calls `work` with every index below `count`, spread over the machine's cores (or as many threads as
// CMAKE_BUILD_PARALLEL_LEVEL gives). If any of the calls throw, the exception of the lowest index is thrown
// on once all have ended.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);
