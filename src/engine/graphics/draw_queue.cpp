#include "engine/graphics/draw_queue.h"

#include <bit>
#include <numeric>

#include "engine/core/errors.h"
#include "engine/core/work_crew.h"
#include "engine/core/world_local.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sort_group.h"
#include "engine/scene/node.h"

namespace {

constexpr uint64_t Rank(SortingLayer layer, int order) {
  return static_cast<uint64_t>(layer.index) << 16 | (std::clamp(order, INT16_MIN, INT16_MAX) - INT16_MIN);
}

// An item's place holds, from the top: the number of its render queue, the rank and the height.
constexpr int kQueueShift = 53;
constexpr uint64_t kBelowQueue = (uint64_t{1} << kQueueShift) - 1;
static_assert(Rank({.index = SortingLayers::kMaxCount - 1}, INT16_MAX) << 32 <= kBelowQueue);

// Grows as y falls.
uint32_t Nearness(float y) {
  const auto bits = std::bit_cast<uint32_t>(y + 0.f);  // adding zero turns -0 into 0
  return bits >> 31 ? bits : ~bits & INT32_MAX;
}

}  // namespace

void DrawQueue::Add(Drawable& drawable, const SortingLayers& layers) {
  if (!drawable.groupsAreKnown) drawable.FindGroups();
  const Material* material = drawable.material.Get();
  const int renderQueue = material ? material->renderQueue : Material::kDefaultQueue;
  // Almost every drawable is in the render queue of the one before it.
  const uint64_t queue = renderQueue == queues[lastQueue] ? lastQueue : QueueNumber(renderQueue);
  const auto add = [&](const auto& unit) {
    SortingLayer layer = unit.sortingLayer;
    if (layer == SortingLayer{} && drawable.looseGroup) layer = drawable.looseGroup->sortingLayer;
    const uint32_t nearness = layers.IsSortedByY(layer) ? Nearness(unit.node().Position().y) : 0;
    const int count = drawable.comesInParts ? drawable.PartCount() : 1;
    const auto parts = static_cast<uint16_t>(std::clamp(count, 1, UINT16_MAX));
    for (uint16_t part = 0; part < parts; ++part) {
      items.push_back({queue << kQueueShift | Rank(layer, unit.sortingOrder) << 32 | nearness,
                       uint64_t{unit.serial} << 32 | Rank(drawable.sortingLayer, drawable.sortingOrder),
                       drawable.serial, part, parts, &drawable});
      weight += Weight(items.back());
    }
  };
  drawable.holdingGroup ? add(*drawable.holdingGroup) : add(drawable);
  // What such a Draw reads must be ready before it may run on another thread.
  if (drawable.drawsOnAnyThread) drawable.node().ToWorld();
  drawsOnAnyThread &= drawable.drawsOnAnyThread;
}

void DrawQueue::Flush(DrawList& list) { Flush(list, IsLong() ? &TheWorkCrew() : nullptr); }

void DrawQueue::Flush(DrawList& list, WorkCrew& crew) { Flush(list, &crew); }

size_t DrawQueue::Weight(const Item& item) {
  return item.parts > 1 ? static_cast<size_t>(item.drawable->PartWeight()) : 1;
}

bool DrawQueue::IsLong() const { return weight >= kPiecesFrom && drawsOnAnyThread; }

uint64_t DrawQueue::QueueNumber(int queue) {
  const auto found = std::ranges::find(queues, queue);
  if (found != queues.end()) {
    lastQueue = static_cast<size_t>(found - queues.begin());
  } else if (queues.size() < kMaxQueues) {
    lastQueue = queues.size();
    queues.push_back(queue);
  } else {
    return kMaxQueues - 1;
  }
  return lastQueue;
}

// The queues were numbered as they were met; sorting needs them numbered by value.
void DrawQueue::NumberQueuesInOrder() {
  if (std::ranges::is_sorted(queues)) return;
  byValue.resize(queues.size());
  std::iota(byValue.begin(), byValue.end(), 0);
  std::ranges::sort(byValue, {}, [&](size_t number) { return queues[number]; });
  renumbered.resize(queues.size());
  for (size_t rank = 0; rank < byValue.size(); ++rank) renumbered[byValue[rank]] = rank;
  for (Item& item : items) {
    item.place = renumbered[item.place >> kQueueShift] << kQueueShift | (item.place & kBelowQueue);
  }
}

void DrawQueue::Flush(DrawList& list, WorkCrew* crew) {
  NumberQueuesInOrder();
  queues.assign(1, Material::kDefaultQueue);
  lastQueue = 0;
  if (crew && crew->Size() > 1 && IsLong()) {
    SortInPieces(*crew);
    DrawInPieces(list, *crew);
  } else {
    std::sort(items.begin(), items.end(), Precedes{});
    DrawItems(list, 0, items.size(), nullptr);
  }
  items.clear();
  weight = 0;
  drawsOnAnyThread = true;
}

bool DrawQueue::Precedes::operator()(const Item& a, const Item& b) const {
  if (a.place != b.place) return a.place < b.place;
  if (a.tie != b.tie) return a.tie < b.tie;
  return a.serial != b.serial ? a.serial < b.serial : a.part < b.part;
}

size_t DrawQueue::PieceStart(size_t piece) const { return items.size() * piece / pieces.size(); }

// No two items are equal, so any way of sorting them gives the same order. Each thread sorts a piece,
// then neighbouring runs merge in pairs, into `merged` and back, until one run is left.
void DrawQueue::SortInPieces(WorkCrew& crew) {
  const int pieceCount = crew.Size();
  pieces.resize(static_cast<size_t>(pieceCount));
  const auto start = [&](std::vector<Item>& run, int piece) {
    return run.begin() + static_cast<ptrdiff_t>(PieceStart(static_cast<size_t>(std::min(piece, pieceCount))));
  };
  crew.ForEach(pieceCount,
               [&](int piece) { std::sort(start(items, piece), start(items, piece + 1), Precedes{}); });
  merged.resize(items.size());
  for (int width = 1; width < pieceCount; width *= 2) {
    const int pairs = (pieceCount + 2 * width - 1) / (2 * width);
    crew.ForEach(pairs, [&](int pair) {
      const int first = 2 * pair * width;
      std::merge(start(items, first), start(items, first + width), start(items, first + width),
                 start(items, first + 2 * width), start(merged, first), Precedes{});
    });
    items.swap(merged);
  }
}

void DrawQueue::ShareOutDrawing() {
  drawStarts.assign(1, 0);
  size_t sofar = 0;
  for (size_t i = 0; i < items.size() && drawStarts.size() < pieces.size(); ++i) {
    sofar += Weight(items[i]);
    while (drawStarts.size() < pieces.size() && sofar * pieces.size() >= weight * drawStarts.size()) {
      drawStarts.push_back(i + 1);
    }
  }
  drawStarts.resize(pieces.size() + 1, items.size());
}

// The first piece goes straight into the list; the others into lists of their own, which join it in
// order. One that would have come out otherwise, had it followed the one before, is drawn here again.
void DrawQueue::DrawInPieces(DrawList& list, WorkCrew& crew) {
  ShareOutDrawing();
  for (size_t piece = 1; piece < pieces.size(); ++piece) pieces[piece].list.BeginPiece(list);
  const int pieceCount = static_cast<int>(pieces.size());
  crew.ForEach(pieceCount, [&](int part) {
    const auto piece = static_cast<size_t>(part);
    Piece& into = pieces[piece];
    into.failures.clear();
    DrawItems(piece == 0 ? list : into.list, drawStarts[piece], drawStarts[piece + 1], &into.failures);
  });

  // The batches join here, in order; the vertices, which are most of the bytes, are copied on all threads.
  for (size_t piece = 0; piece < pieces.size(); ++piece) {
    Piece& joining = pieces[piece];
    joining.room = piece == 0 ? std::nullopt : list.AppendPiece(joining.list);
    if (piece == 0 || joining.room) {
      for (const std::exception_ptr& failure : joining.failures) {
        Guarded([&] { std::rethrow_exception(failure); });
      }
    } else {
      DrawItems(list, drawStarts[piece], drawStarts[piece + 1], nullptr);
    }
  }
  crew.ForEach(pieceCount, [&](int part) {
    const Piece& joining = pieces[static_cast<size_t>(part)];
    if (joining.room) list.CopyPiece(joining.list, *joining.room);
  });
}

// The drawables lie scattered in memory, so each is fetched into the cache a few steps ahead, and
// what its Draw reads once the drawable has come.
void DrawQueue::DrawItems(DrawList& list, size_t begin, size_t end,
                          std::vector<std::exception_ptr>* failures) {
  constexpr size_t kAhead = 8;
  for (size_t i = begin; i < end; ++i) {
    if (i + kAhead < end) __builtin_prefetch(items[i + kAhead].drawable);
    if (i + kAhead / 2 < end) items[i + kAhead / 2].drawable->FetchAhead();
    try {
      const Item& item = items[i];
      item.parts > 1 ? item.drawable->DrawPart(list, item.part) : item.drawable->Draw(list);
    } catch (...) {
      failures ? failures->push_back(std::current_exception()) : ReportCaughtException();
    }
    list.SetClip({});
  }
}
