/*
 * Interpolates between keyed values. The constructor works out one slope per key, and At blends
 * the two keys around a share. The shares must rise strictly, or a span of zero would divide.
 */
#include "engine/animation/key_curve.h"

#include <algorithm>
#include <glm/common.hpp>

namespace {

glm::vec3 SlopeBetween(const KeyCurve::Key& from, const KeyCurve::Key& to) {
  return (to.value - from.value) / (to.share - from.share);
}

// The harmonic mean is what keeps a cubic from overshooting.
float SlopeThrough(float before, float after) {
  // Slopes of 1 and 3 give 1.5; opposite signs or a zero mark a turning point or a flat stretch,
  // where the curve rests.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

KeyCurve::KeyCurve(std::vector<Key> authored, KeyEase ease)
    : keys(std::move(authored)), slopes(keys.size(), glm::vec3(0)), ease(ease) {
  if (keys.size() < 3) return;
  const size_t last = keys.size() - 1;
  // A curve that ends where it began is taken as a loop, so its first key gets its incoming slope
  // from the last segment.
  const bool isCycle = keys[0].share == 0 && keys[last].share == 1 && keys[0].value == keys[last].value;
  for (size_t index = isCycle ? 0 : 1; index < last; ++index) {
    const size_t end = index == 0 ? last : index;
    const glm::vec3 before = SlopeBetween(keys[end - 1], keys[end]);
    const glm::vec3 after = SlopeBetween(keys[index], keys[index + 1]);
    for (int axis = 0; axis < 3; ++axis) slopes[index][axis] = SlopeThrough(before[axis], after[axis]);
  }
  slopes[last] = slopes[0];
}

glm::vec3 KeyCurve::At(float share, glm::vec3 rest) const {
  if (keys.empty()) return rest;
  const size_t next = std::ranges::upper_bound(keys, share, {}, &Key::share) - keys.begin();
  if (next == 0) return keys.front().value;
  const Key& from = keys[next - 1];
  if (next == keys.size() || ease == KeyEase::Step) return from.value;

  const Key& to = keys[next];
  const float span = to.share - from.share;
  const float t = (share - from.share) / span;
  if (ease == KeyEase::Linear) return glm::mix(from.value, to.value, t);
  // A cubic Hermite curve: the eased blend has no slope at either key, and the second term adds
  // the stored ones, vanishing at t = 0 and 1.
  return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
         (slopes[next - 1] * (1 - t) - slopes[next] * t) * (span * t * (1 - t));
}
