/*
 * Feeds each fuzzer input to the profile reader as text.
 */
#include <cstddef>
#include <cstdint>

#include "inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadProfileText({reinterpret_cast<const char*>(data), size});
  return 0;
}
