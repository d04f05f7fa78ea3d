#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

// An object that lives many lives inside a Recycler; Refs to one life never see the next.
class Recyclable : public Object {
 public:
  using Object::Expire;
  using Object::Renew;
};

// Keeps the records of timers and tweens, so that starting one allocates nothing once the game is warm.
template <class T>
class Recycler {
 public:
  T& Take() {
    if (spare.empty()) return *all.emplace_back(std::make_unique<T>());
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
  const std::vector<std::unique_ptr<T>>& All() const { return all; }

 private:
  std::vector<std::unique_ptr<T>> all;
  std::vector<T*> spare;
};
