#pragma once

#include <vector>

#include "engine/physics/grid.h"
#include "engine/physics/shape.h"

class Collider;
class WorkCrew;

// The solid colliders or the triggers of one layer, as they stand in the present step. Small ones are
// found through a grid of their centres; the few large ones (a boss, a laser, a wall) are kept apart, so
// that they do not coarsen it. Solid boxes count as large, which leaves the crowd all circles.
class ColliderGroup {
 public:
  struct Member {
    Shape shape;
    Collider* collider;
    uint64_t activation;
    float inverseMass;  // 1 / mass, so 0 for one that stands firm
    Vec2 unpushed;      // the centre at the start of the step
  };

  void Clear();
  void Add(const Member& member);
  size_t Size() const { return small.size() + large.size(); }

  // A crowd of this many small members or more is pushed apart in bands of the grid's rows, on the world's
  // crew; a smaller one in one piece, on this thread. Below about 2,500, handing the bands to other threads
  // costs more than it saves; the game's own crowds are a few hundred.
  static constexpr size_t kBandsFrom = 2500;

  // Pushes the members out of each other, or out of another group's.
  void PushApart();
  // Pushes them apart in bands whatever their number. The places come out the same on any crew.
  void PushApart(WorkCrew& crew);
  void PushApartFrom(ColliderGroup& other);
  // Moves the nodes of the members that the pushes have moved.
  void MovePushedNodes();

  template <class Visitor>
  void ForEach(Visitor&& visit) {
    for (Member& member : small) visit(member);
    for (Member& member : large) visit(member);
  }

  // Visits at least every member that overlaps the area. Members must not move meanwhile.
  template <class Visitor>
  void ForEachNear(const Rect& area, Visitor&& visit) {
    ForEachSmallNear(area, visit);
    for (Member& member : large) visit(member);
  }

  // Visits at least every overlapping pair, once, with this group's member first.
  template <class Visitor>
  void ForEachPairWith(ColliderGroup& other, Visitor&& visit) {
    if (&other == this) {
      ForEach([&](Member& a) {
        ForEachNear(a.shape.Bounds(), [&](Member& b) {
          if (a.activation < b.activation) visit(a, b);
        });
      });
    } else if (Size() <= other.Size()) {
      ForEach([&](Member& a) { other.ForEachNear(a.shape.Bounds(), [&](Member& b) { visit(a, b); }); });
    } else {
      other.ForEach([&](Member& b) { ForEachNear(b.shape.Bounds(), [&](Member& a) { visit(a, b); }); });
    }
  }

 private:
  // A couple of look-ups cost less than building the grid.
  static constexpr int kScansBeforeIndexing = 2;

  template <class Visitor>
  void ForEachSmallNear(const Rect& area, Visitor&& visit) {
    const Rect centers{area.min - reach, area.max + reach};
    const auto visitRun = [&](int begin, int end) {
      for (int i = begin; i < end; ++i) {
        if (centers.Contains(small[i].shape.center)) visit(small[i]);
      }
    };
    if (!isIndexed && ++scans <= kScansBeforeIndexing) return visitRun(0, static_cast<int>(small.size()));
    Index();
    grid.ForEachRun(centers, visitRun);
  }

  // What a push reads of a small member, four to a cache line where a member takes one of its own.
  struct Disc {
    Vec2 center;
    float radius;
    float inverseMass;
  };

  // The rows of the grid whose touching pairs are pushed together. A pair's members lie in its first
  // member's row or the next, so the pairs of a band move nothing outside it and the row after it.
  struct Band {
    int firstRow = 0;
    int endRow = 0;
    std::vector<std::pair<int, int>> pairs;  // longer than the pairs found, which rowPairs counts
    std::vector<size_t> rowPairs;            // where the pairs of each row begin, then where they end
  };

  // One pass through a band's touching pairs. The pairs come in runs that share their first member, whose
  // centre is kept at hand for the run: each push waits for the one before it, and a round trip through
  // memory would make that wait longer.
  struct Pass {
    const std::pair<int, int>* pairs;
    size_t next = 0;  // the pair to push next
    int first = -1;   // the disc whose centre is at hand
    Vec2 center{0};
  };

  void Index();
  void PushApart(WorkCrew* crew);
  void PushSmallPairsInOnePiece();
  void PushSmallPairsInBands(WorkCrew& crew);
  void FindTouchingPairs(Band& band);
  void PushTwice(const Band& band);
  void PushOnce(const Band& band);
  void PushNext(Pass& pass);
  void Settle(Pass& pass);
  void PushSmallPair(int a, int b);

  std::vector<Member> small;  // in the grid's order while indexed
  std::vector<Member> large;
  float reach = 0;  // the farthest that a small member extends from its centre
  int scans = 0;
  bool isIndexed = false;

  Grid grid;
  std::vector<Vec2> centers;
  std::vector<Member> sorted;
  std::vector<Disc> discs;  // the small members while they are pushed, in the same order
  std::vector<Band> bands;  // kept for their memory
};
