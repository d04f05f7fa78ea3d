#pragma once

#include <cstdint>

// The calling thread's uses of `new` so far. A program that calls this has its `new` replaced.
int64_t AllocationCount();
