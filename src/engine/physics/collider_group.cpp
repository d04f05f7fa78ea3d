#include "engine/physics/collider_group.h"

namespace {

using Member = ColliderGroup::Member;

constexpr float kLargeExtent = 1.3f;
// The share of an overlap undone in one push. All of it at once would make a tight crowd shiver.
constexpr float kStiffness = 0.5f;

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
  if (extent > kLargeExtent) return large.push_back(member);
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

void ColliderGroup::PushApart() {
  Index();
  grid.ForEachNeighbourRun([this](int place, int begin, int end) {
    Member& a = small[place];
    const float outer = a.shape.radius + a.shape.halfSize.x + a.shape.halfSize.y;
    for (int i = begin; i < end; ++i) {
      Member& b = small[i];
      const float touching = outer + b.shape.radius + b.shape.halfSize.x + b.shape.halfSize.y;
      if (DistanceSqr(a.shape.center, b.shape.center) < touching * touching) Push(a, b);
    }
  });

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
