#include "engine/physics/collider_group.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace {

using Member = ColliderGroup::Member;

constexpr float kLargeExtent = 1.3f;
// The share of an overlap undone in one push. All of it at once would make a tight crowd shiver.
constexpr float kStiffness = 0.5f;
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
  size_t count = 0;
  grid.ForEachNeighbourRun([&](int place, int begin, int end) {
    if (pairs.size() < count + (end - begin)) pairs.resize(2 * (count + (end - begin)));
    const Disc a = discs[place];
    for (int other = begin; other < end; ++other) {
      const Disc& b = discs[other];
      const float touching = (a.radius + b.radius) * kPairMargin;
      pairs[count] = {place, other};
      count += DistanceSqr(a.center, b.center) < touching * touching;
    }
  });
  return count;
}

// The quick way for two circles that both give. Inlined, so that the centres at hand stay in registers.
[[gnu::always_inline]] inline void ColliderGroup::PushNext(Pass& pass) {
  const auto [first, second] = pairs[pass.next++];
  if (first != pass.first) {
    Settle(pass);
    pass.first = first;
    pass.center = discs[first].center;
  }
  const Disc& a = discs[first];
  Disc& b = discs[second];
  const Vec2 offset = pass.center - b.center;
  const float reach = a.radius + b.radius;
  if (LengthSqr(offset) >= reach * reach) return;  // a pair that only nearly touches
  const float distance = Length(offset);
  if (distance * a.give * b.give == 0) [[unlikely]] {
    // One of them is firm, or they are on the very same spot.
    discs[first].center = pass.center;
    PushSmallPair(first, second);
    pass.center = discs[first].center;
    return;
  }
  const float overlap = std::max(reach - distance, 0.0f);
  const Vec2 push = offset * (overlap * kStiffness / (distance * (a.give + b.give)));
  pass.center += push * a.give;
  b.center -= push * b.give;
}

// Puts the centre at hand back, for the other pass to see.
void ColliderGroup::Settle(Pass& pass) {
  if (pass.first >= 0) discs[pass.first].center = pass.center;
  pass.first = -1;
}

// Pushes every touching pair twice, once in each of two passes in the order found. A pair's members are
// in its first member's row of the grid or the next, so the second pass can follow two rows behind the
// first: each member still sees the same pushes in the same order, and the processor works on two
// independent chains of pushes at once.
void ColliderGroup::PushSmallPairs(size_t pairCount) {
  const auto pairsBegin = pairs.begin(), pairsEnd = pairs.begin() + static_cast<ptrdiff_t>(pairCount);
  const int rows = grid.Rows();
  rowPairs.clear();
  for (int row = 0; row <= rows; ++row) {
    const auto begin =
        std::ranges::lower_bound(pairsBegin, pairsEnd, grid.RowStart(row), {}, &std::pair<int, int>::first);
    rowPairs.push_back(static_cast<size_t>(begin - pairsBegin));
  }

  Pass leading, trailing;
  for (int row = 0; row < rows + 2; ++row) {
    const size_t leadingEnd = rowPairs[std::min(row + 1, rows)];
    const size_t trailingEnd = row >= 2 ? rowPairs[row - 1] : 0;
    while (leading.next < leadingEnd || trailing.next < trailingEnd) {
      if (leading.next < leadingEnd) PushNext(leading);
      if (trailing.next < trailingEnd) PushNext(trailing);
    }
    Settle(leading);
    Settle(trailing);
  }
}

// The rare pair that PushNext leaves, through the members themselves.
void ColliderGroup::PushSmallPair(int a, int b) {
  small[a].shape.center = discs[a].center;
  small[b].shape.center = discs[b].center;
  Push(small[a], small[b]);
  discs[a].center = small[a].shape.center;
  discs[b].center = small[b].shape.center;
}

void ColliderGroup::PushApart() {
  Index();
  discs.clear();
  for (const Member& member : small) discs.push_back({member.shape.center, member.shape.radius, member.give});
  PushSmallPairs(FindTouchingPairs());
  for (size_t i = 0; i < small.size(); ++i) small[i].shape.center = discs[i].center;

  for (size_t i = 0; i < large.size(); ++i) {
    ForEachSmallNear(large[i].shape.Bounds(), [&](Member& b) { Push(large[i], b); });
    for (size_t j = 0; j < i; ++j) Push(large[i], large[j]);
  }
  isIndexed = false;
}

// The nodes lie scattered in memory, and moving one reads its list of children and then each child, so
// each of these is fetched a few members before it is needed, one stage after another.
void ColliderGroup::MovePushedNodes() {
  constexpr size_t kStage = 4;
  const size_t count = Size();
  const auto member = [&](size_t i) -> Member& {
    return i < small.size() ? small[i] : large[i - small.size()];
  };
  for (size_t i = 0; i < count; ++i) {
    if (i + 4 * kStage < count) __builtin_prefetch(member(i + 4 * kStage).collider);
    if (i + 3 * kStage < count) member(i + 3 * kStage).collider->node().Prefetch();
    if (i + 2 * kStage < count) __builtin_prefetch(member(i + 2 * kStage).collider->node().Children().data());
    if (i + kStage < count) {
      for (const Node* child : member(i + kStage).collider->node().Children()) child->Prefetch();
    }
    Member& moved = member(i);
    if (moved.shape.center != moved.unpushed)
      moved.collider->node().Move(moved.shape.center - moved.unpushed);
  }
}

void ColliderGroup::PushApartFrom(ColliderGroup& other) {
  ForEachPairWith(other, Push);
  isIndexed = other.isIndexed = false;
}
