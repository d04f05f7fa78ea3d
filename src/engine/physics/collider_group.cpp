#include "engine/physics/collider_group.h"

#include <algorithm>

#include "engine/core/work_crew.h"
#include "engine/core/world_local.h"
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
  const float inverseMasses = a.inverseMass + b.inverseMass;
  if (inverseMasses == 0) return;
  std::optional<Vec2> separation = Separation(a.shape, b.shape);
  if (!separation) return;

  // Bodies on the very same spot part in directions of their own, or they would form a line.
  constexpr float kGoldenAngle = 137.5f;
  if (a.shape.center == b.shape.center) {
    separation = Rotated(*separation, kGoldenAngle * static_cast<float>((a.activation + b.activation) % 360));
  }
  const bool againstFirm = a.inverseMass == 0 || b.inverseMass == 0;
  const Vec2 push = *separation * ((againstFirm ? 1 : kStiffness) / inverseMasses);
  a.shape.center += push * a.inverseMass;
  b.shape.center -= push * b.inverseMass;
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
void ColliderGroup::FindTouchingPairs(Band& band) {
  size_t count = 0;
  band.rowPairs.clear();
  for (int row = band.firstRow; row < band.endRow; ++row) {
    band.rowPairs.push_back(count);
    grid.ForEachNeighbourRun(row, [&](int place, int begin, int end) {
      if (band.pairs.size() < count + (end - begin)) band.pairs.resize(2 * (count + (end - begin)));
      const Disc a = discs[place];
      for (int other = begin; other < end; ++other) {
        const Disc& b = discs[other];
        const float touching = (a.radius + b.radius) * kPairMargin;
        band.pairs[count] = {place, other};
        count += DistanceSqr(a.center, b.center) < touching * touching;
      }
    });
  }
  band.rowPairs.push_back(count);
}

// The quick way for two circles that can both be pushed. Inlined, so that the centres at hand stay
// in registers.
[[gnu::always_inline]] inline void ColliderGroup::PushNext(Pass& pass) {
  const auto [first, second] = pass.pairs[pass.next++];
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
  if (distance * a.inverseMass * b.inverseMass == 0) [[unlikely]] {
    // One of them is firm, or they are on the very same spot.
    discs[first].center = pass.center;
    PushSmallPair(first, second);
    pass.center = discs[first].center;
    return;
  }
  const float overlap = std::max(reach - distance, 0.0f);
  const Vec2 push = offset * (overlap * kStiffness / (distance * (a.inverseMass + b.inverseMass)));
  pass.center += push * a.inverseMass;
  b.center -= push * b.inverseMass;
}

// Puts the centre at hand back, for the other pass to see.
void ColliderGroup::Settle(Pass& pass) {
  if (pass.first >= 0) discs[pass.first].center = pass.center;
  pass.first = -1;
}

// Pushes every touching pair of the band twice, once in each of two passes in the order found. The second
// pass can follow two rows behind the first: each member still sees the same pushes in the same order,
// and the processor works on two independent chains of pushes at once.
void ColliderGroup::PushTwice(const Band& band) {
  const int rows = band.endRow - band.firstRow;
  Pass leading{band.pairs.data()}, trailing{band.pairs.data()};
  for (int row = 0; row < rows + 2; ++row) {
    const size_t leadingEnd = band.rowPairs[std::min(row + 1, rows)];
    const size_t trailingEnd = row >= 2 ? band.rowPairs[row - 1] : 0;
    while (leading.next < leadingEnd || trailing.next < trailingEnd) {
      if (leading.next < leadingEnd) PushNext(leading);
      if (trailing.next < trailingEnd) PushNext(trailing);
    }
    Settle(leading);
    Settle(trailing);
  }
}

void ColliderGroup::PushOnce(const Band& band) {
  Pass pass{band.pairs.data()};
  while (pass.next < band.rowPairs.back()) PushNext(pass);
  Settle(pass);
}

// The rare pair that PushNext leaves, through the members themselves.
void ColliderGroup::PushSmallPair(int a, int b) {
  small[a].shape.center = discs[a].center;
  small[b].shape.center = discs[b].center;
  Push(small[a], small[b]);
  discs[a].center = small[a].shape.center;
  discs[b].center = small[b].shape.center;
}

void ColliderGroup::PushApart() { PushApart(small.size() >= kBandsFrom ? &TheWorkCrew() : nullptr); }

void ColliderGroup::PushApart(WorkCrew& crew) { PushApart(&crew); }

void ColliderGroup::PushApart(WorkCrew* crew) {
  Index();
  discs.clear();
  for (const Member& member : small)
    discs.push_back({member.shape.center, member.shape.radius, member.inverseMass});
  crew ? PushSmallPairsInBands(*crew) : PushSmallPairsInOnePiece();
  for (size_t i = 0; i < small.size(); ++i) small[i].shape.center = discs[i].center;

  for (size_t i = 0; i < large.size(); ++i) {
    ForEachSmallNear(large[i].shape.Bounds(), [&](Member& b) { Push(large[i], b); });
    for (size_t j = 0; j < i; ++j) Push(large[i], large[j]);
  }
  isIndexed = false;
}

void ColliderGroup::PushSmallPairsInOnePiece() {
  if (bands.empty()) bands.emplace_back();
  Band& whole = bands[0];
  whole.firstRow = 0;
  whole.endRow = grid.Rows();
  FindTouchingPairs(whole);
  PushTwice(whole);
}

// All pairs are found before any is pushed, as in one piece. Then each pass pushes the even bands side by
// side, and after them the odd ones: two bands of the same parity are a band apart, so none moves what
// another reads. Bands have a fixed height, so the places come out the same on any number of threads. The
// pushes come in the order of one piece but where an odd band meets the even band after it. Pushing both
// passes of a band at once would hand out half as often, but leaves a tight crowd more crammed.
void ColliderGroup::PushSmallPairsInBands(WorkCrew& crew) {
  // A crowd of 8,000 spans about 40 rows, with most pairs in the middle ones: bands of one or two rows
  // share them out best, bands of four leave the middle to too few threads.
  constexpr int kBandRows = 2;
  const int rows = grid.Rows();
  const int count = (rows + kBandRows - 1) / kBandRows;
  if (bands.size() < static_cast<size_t>(count)) bands.resize(static_cast<size_t>(count));
  crew.ForEach(count, [&](int band) {
    bands[band].firstRow = band * kBandRows;
    bands[band].endRow = std::min(rows, (band + 1) * kBandRows);
    FindTouchingPairs(bands[band]);
  });
  for (int pass = 0; pass < 2; ++pass) {
    for (const int parity : {0, 1}) {
      crew.ForEach((count + 1 - parity) / 2, [&](int half) { PushOnce(bands[2 * half + parity]); });
    }
  }
}

// The nodes lie scattered in memory, so each collider and then its node are fetched a few members
// before they are needed.
void ColliderGroup::MovePushedNodes() {
  constexpr size_t kStage = 4;
  const size_t count = Size();
  const auto member = [&](size_t i) -> Member& {
    return i < small.size() ? small[i] : large[i - small.size()];
  };
  for (size_t i = 0; i < count; ++i) {
    if (i + 2 * kStage < count) __builtin_prefetch(member(i + 2 * kStage).collider);
    if (i + kStage < count) member(i + kStage).collider->node().Prefetch();
    Member& moved = member(i);
    if (moved.shape.center != moved.unpushed)
      moved.collider->node().Move(moved.shape.center - moved.unpushed);
  }
}

void ColliderGroup::PushApartFrom(ColliderGroup& other) {
  ForEachPairWith(other, Push);
  isIndexed = other.isIndexed = false;
}
