/*
 * Makes each world value once, under one lock, and records it so that ClearAll can destroy the
 * values in reverse.
 */
#include "engine/core/world_local.h"

#include <mutex>
#include <vector>

namespace {

struct Filled {
  WorldLocalSlot* slot;
  void (*destroy)(void*);
};

// Recursive, because one value's constructor may ask for another.
std::recursive_mutex fillMutex;
constinit std::vector<Filled> filled;

}  // namespace

void* WorldLocalSlot::Fill(void* (*make)(), void (*destroy)(void*)) {
  const std::lock_guard lock(fillMutex);
  if (!value) {
    value = make();
    // Recorded after make returns, so a value that this constructor asked for stands earlier in
    // the list and is destroyed later.
    filled.push_back({this, destroy});
  }
  return value;
}

void WorldLocalSlot::ClearAll() {
  const std::lock_guard lock(fillMutex);
  while (!filled.empty()) {
    const Filled newest = filled.back();
    // Popped before the destructor runs, because that may call Fill and append another value,
    // which the loop then destroys too.
    filled.pop_back();
    newest.destroy(newest.slot->value);
    newest.slot->value = nullptr;
  }
}
