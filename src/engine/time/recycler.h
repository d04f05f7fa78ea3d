#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/prefetch.h"

// An object that lives many lives inside a Recycler; Refs to one life never see the next.
class Recyclable : public Object {
 public:
  using Object::Expire;
  using Object::Renew;
};

// Keeps the records of timers and tweens, so that starting one allocates nothing once the game is warm.
// Records are made in blocks, so that those made one after another (the parts of a sequence) lie side by
// side in memory, and a walk over many of them touches few pages.
template <class T>
class Recycler {
 public:
  Recycler() = default;
  Recycler(const Recycler&) = delete;
  Recycler& operator=(const Recycler&) = delete;
  ~Recycler() {
    for (T* record : all) record->~T();
  }

  T& Take() {
    if (spare.empty()) return *all.emplace_back(new (NextPlace()) T);
    T& record = *spare.back();
    spare.pop_back();
    record.Renew();
    return record;
  }

  void Give(T& record) {
    record.Expire();
    spare.push_back(&record);
  }

  bool HasSpare() const { return !spare.empty(); }
  const std::vector<T*>& All() const { return all; }

 private:
  static constexpr size_t kBlockSize = 64;  // records

  // Each record starts a cache line, so that its layout decides which lines a walk reads.
  struct alignas(64) Place {
    alignas(T) std::byte bytes[sizeof(T)];
  };

  void* NextPlace() {
    const size_t index = all.size() % kBlockSize;
    if (index == 0) blocks.push_back(std::make_unique_for_overwrite<Place[]>(kBlockSize));
    return &blocks.back()[index];
  }

  std::vector<std::unique_ptr<Place[]>> blocks;
  std::vector<T*> all;
  std::vector<T*> spare;
};
