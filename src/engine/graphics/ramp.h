#pragma once

#include <vector>

#include "engine/assets/fields.h"

// Values at even steps from the start of a life to its end, joined by straight lines. In content, a
// list: [0.2, 1, 0]. An empty ramp changes nothing.
template <class T>
class Ramp {
 public:
  void Read(const Value& value) { ReadValue(steps, value); }

  // `base` times the value at `share`, which runs from 0 to 1.
  T Scale(const T& base, float share) const {
    if (steps.empty()) return base;
    const float place = Clamp01(share) * static_cast<float>(steps.size() - 1);
    const auto index = static_cast<size_t>(place);
    return base * Lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], place - index);
  }

 private:
  std::vector<T> steps;
};
