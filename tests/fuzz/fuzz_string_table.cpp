/*
 * Feeds raw fuzzer bytes to the string table reader, with log output switched off beforehand.
 */
#include <cstddef>
#include <cstdint>

#include "engine/core/log.h"
#include "inputs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetOutputEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadStringTable({reinterpret_cast<const char*>(data), size});
  return 0;
}
