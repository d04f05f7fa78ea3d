#include "engine/physics/collider_group.h"

#include "engine/physics/collider.h"

namespace {

using Member = ColliderGroup::Member;

constexpr float kLargeExtent = 1.3f;
// The share of an overlap undone in one push. All of it at once would make a tight crowd shiver.
constexpr float kStiffness = 0.5f;
constexpr int kPushPasses = 2;
// Pairs that nearly touch count too, since the pushes may bring them together.
constexpr float kPairMargin = 1.05f;

void Push(Member& a, Member& b) {
  const float give = a.give + b.give;
  if (give == 0) return;
  std::optional<Vec2> separation = Separation(a.shape, b.shape);
  if (!separation) return;

  // Bodies on the very same spot part in directions of their own, or they would form a line.
  constexpr float kGoldenAngle = 137.5f;
  if (a.shape.center == b.shape.center) {
    separation = Rotated(*separation, kGoldenAngle * static_cast<float>((a.stint + b.stint) % 360));
  }
  const bool againstFirm = a.give == 0 || b.give == 0;
  const Vec2 push = *separation * ((againstFirm ? 1 : kStiffness) / give);
  a.shape.center += push * a.give;
  b.shape.center -= push * b.give;
}

// The same for two circles, quickly, with the first one's centre held by the caller. False when the pair
// needs Push after all: one of them is firm, or they are on the very same spot.
bool PushCircles(Vec2& center, float radius, float give, Member& b) {
  const Vec2 offset = center - b.shape.center;
  const float reach = radius + b.shape.radius;
  if (LengthSqr(offset) >= reach * reach) return true;  // a pair that only nearly touches
  const float distance = Length(offset);
  if (distance * give * b.give == 0) [[unlikely]] {
    return false;
  }
  const float overlap = std::max(reach - distance, 0.0f);
  const Vec2 push = offset * (overlap * kStiffness / (distance * (give + b.give)));
  center += push * give;
  b.shape.center -= push * b.give;
  return true;
}

}  // namespace

void ColliderGroup::Clear() {
  small.clear();
  large.clear();
  reach = 0;
  scans = 0;
  isIndexed = false;
}

void ColliderGroup::Add(const Member& member) {
  const Vec2 halfBounds = member.shape.Bounds().Size() * 0.5f;
  const float extent = std::max(halfBounds.x, halfBounds.y);
  const bool isSolidBox = !member.shape.IsCircle() && !member.collider->isTrigger;
  if (extent > kLargeExtent || isSolidBox) return large.push_back(member);
  small.push_back(member);
  reach = std::max(reach, extent);
}

void ColliderGroup::Index() {
  if (isIndexed) return;
  isIndexed = true;
  centers.clear();
  for (const Member& member : small) centers.push_back(member.shape.center);
  grid.Build(centers, 2 * reach);

  sorted.clear();
  for (const int index : grid.Order()) sorted.push_back(small[index]);
  small.swap(sorted);
}

// In a crowd it is a toss-up whether two neighbours touch, so the pairs are collected without branching.
size_t ColliderGroup::FindTouchingPairs() {
  Index();
  size_t count = 0;
  grid.ForEachNeighbourRun([&](int place, int begin, int end) {
    if (pairs.size() < count + (end - begin)) pairs.resize(2 * (count + (end - begin)));
    const Shape a = small[place].shape;
    for (int other = begin; other < end; ++other) {
      const Shape& b = small[other].shape;
      const float touching = (a.radius + b.radius) * kPairMargin;
      pairs[count] = {place, other};
      count += DistanceSqr(a.center, b.center) < touching * touching;
    }
  });
  return count;
}

void ColliderGroup::PushApart() {
  const size_t pairCount = FindTouchingPairs();
  // The pairs come in runs that share their first member, which is kept at hand for the run: each push
  // waits for the one before it, and a round trip through memory would make that wait longer.
  for (int pass = 0; pass < kPushPasses; ++pass) {
    for (size_t i = 0; i < pairCount;) {
      Member& a = small[pairs[i].first];
      const float radius = a.shape.radius, give = a.give;
      Vec2 center = a.shape.center;
      for (; i < pairCount && &small[pairs[i].first] == &a; ++i) {
        Member& b = small[pairs[i].second];
        if (PushCircles(center, radius, give, b)) continue;
        a.shape.center = center;
        Push(a, b);
        center = a.shape.center;
      }
      a.shape.center = center;
    }
  }
  for (size_t i = 0; i < large.size(); ++i) {
    ForEachSmallNear(large[i].shape.Bounds(), [&](Member& b) { Push(large[i], b); });
    for (size_t j = 0; j < i; ++j) Push(large[i], large[j]);
  }
  isIndexed = false;
}

void ColliderGroup::PushApartFrom(ColliderGroup& other) {
  ForEachPairWith(other, Push);
  isIndexed = other.isIndexed = false;
}
