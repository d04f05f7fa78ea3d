#include "engine/graphics/draw_queue.h"

#include <bit>

#include "engine/core/errors.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sort_group.h"
#include "engine/scene/node.h"

namespace {

uint64_t Rank(SortingLayer layer, int order) {
  return static_cast<uint64_t>(layer.index) << 16 | (std::clamp(order, INT16_MIN, INT16_MAX) - INT16_MIN);
}

// Grows as y falls.
uint32_t Nearness(float y) {
  const auto bits = std::bit_cast<uint32_t>(y + 0.f);  // adding zero turns -0 into 0
  return bits >> 31 ? bits : ~bits & INT32_MAX;
}

}  // namespace

void DrawQueue::Add(Drawable& drawable, const SortingLayers& layers) {
  if (!drawable.groupsAreKnown) drawable.FindGroups();
  const auto add = [&](const auto& unit) {
    SortingLayer layer = unit.sortingLayer;
    if (layer == SortingLayer{} && drawable.looseGroup) layer = drawable.looseGroup->sortingLayer;
    const uint32_t nearness = layers.IsSortedByY(layer) ? Nearness(unit.node().Position().y) : 0;
    items.push_back({Rank(layer, unit.sortingOrder) << 32 | nearness,
                     uint64_t{unit.serial} << 32 | Rank(drawable.sortingLayer, drawable.sortingOrder),
                     drawable.serial, &drawable});
  };
  drawable.holdingGroup ? add(*drawable.holdingGroup) : add(drawable);
}

void DrawQueue::Flush(DrawList& list) {
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.place != b.place) return a.place < b.place;
    return a.tie != b.tie ? a.tie < b.tie : a.serial < b.serial;
  });
  // The drawables lie scattered in memory, so each is fetched into the cache a few steps ahead, and
  // what its Draw reads once the drawable has come.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i + kAhead < items.size()) __builtin_prefetch(items[i + kAhead].drawable);
    if (i + kAhead / 2 < items.size()) items[i + kAhead / 2].drawable->FetchAhead();
    Guarded([&] { items[i].drawable->Draw(list); });
    list.SetClip({});
  }
  items.clear();
}
