#pragma once

#include <cstdint>
#include <vector>

class Drawable;
class DrawList;
class SortingLayers;

// What one camera sees in one frame, to be drawn back to front.
class DrawQueue {
 public:
  void Add(Drawable& drawable, const SortingLayers& layers);
  // Sorts, draws and empties the queue.
  void Flush(DrawList& list);

 private:
  // The unit of sorting is the drawable, or the group that holds it.
  struct Item {
    uint64_t place;   // the unit's layer, order and height
    uint64_t tie;     // the unit's serial, then the member's own layer and order
    uint32_t serial;  // the member's, kept here so that sorting need not reach the drawable
    Drawable* drawable;
  };

  std::vector<Item> items;
};
