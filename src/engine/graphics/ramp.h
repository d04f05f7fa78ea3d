#pragma once

#include <memory>
#include <vector>

#include "engine/assets/fields.h"

// Values at even steps from the start of a life to its end, joined by straight lines. In content, a
// list: [0.2, 1, 0]. An empty ramp changes nothing.
template <class T>
class Ramp {
 public:
  void Read(const Value& value) {
    std::vector<T> read;
    ReadValue(read, value);
    steps = read.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(read));
  }

  // `base` times the value at `share`, which runs from 0 to 1.
  T Scale(const T& base, float share) const {
    if (!steps) return base;
    const std::vector<T>& values = *steps;
    const float place = Clamp01(share) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return base * Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - index);
  }

 private:
  // Copies share the steps, which never change once read: the thousands of pooled copies of an effect
  // then read one array that stays in the cache, instead of one each.
  std::shared_ptr<const std::vector<T>> steps;
};
