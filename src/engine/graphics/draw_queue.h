#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/material.h"

class Drawable;
class SortingLayers;
class WorkCrew;

// What one camera sees in one frame, to be drawn back to front.
class DrawQueue {
 public:
  // A queue is weighed in drawables, a part of a drawable in parts counting as `PartWeight` of them. Below
  // a weight of several thousand, handing the drawing to other threads costs more than it saves: a crowd
  // of 2,000 monsters weighs 2,000 to 5,000 and is drawn faster on one thread, one of 8,000 weighs 11,000
  // to 14,000 and is drawn in a third less time in pieces.
  static constexpr size_t kPiecesFrom = 8000;

  void Add(Drawable& drawable, const SortingLayers& layers);
  // Sorts, draws and empties the queue. A long queue of drawables that draw on any thread is drawn in
  // pieces on the crew (by default the world's); the list comes out the same either way.
  void Flush(DrawList& list);
  void Flush(DrawList& list, WorkCrew& crew);

 private:
  // The unit of sorting is the drawable, or the group that holds it.
  struct Item {
    uint64_t place;   // the drawable's queue, then the unit's layer, order and height
    uint64_t tie;     // the unit's serial, then the member's own layer and order
    uint32_t serial;  // the member's, kept here so that sorting need not reach the drawable
    uint16_t part;    // of those that the drawable comes in
    uint16_t parts;
    Drawable* drawable;
  };

  // A stretch of the queue that one thread sorts, then draws.
  struct Piece {
    DrawList list;
    std::vector<std::exception_ptr> failures;  // of its drawables, in order, to be reported on this thread
    std::optional<size_t> room;                // where its vertices go in the whole list
  };

  // An object rather than a function, so that sorting calls it inline.
  struct Precedes {
    bool operator()(const Item& a, const Item& b) const;
  };

  // Of the render queues that one camera sees at a time, this many are told apart (the bits that an
  // item's place has left); the rest draw with the last of them.
  static constexpr size_t kMaxQueues = 1 << 11;

  static size_t Weight(const Item& item);
  // A render queue's number among those that the queue holds, in the order met.
  uint64_t QueueNumber(int queue);
  void NumberQueuesInOrder();
  bool IsLong() const;
  void Flush(DrawList& list, WorkCrew* crew);
  size_t PieceStart(size_t piece) const;
  void SortInPieces(WorkCrew& crew);
  // Where each piece of drawing starts, so that the pieces weigh about the same.
  void ShareOutDrawing();
  void DrawInPieces(DrawList& list, WorkCrew& crew);
  // Without `failures`, a drawable's exception is reported at once.
  void DrawItems(DrawList& list, size_t begin, size_t end, std::vector<std::exception_ptr>* failures);

  std::vector<Item> items;
  std::vector<Item> merged;        // room for sorting in pieces
  size_t weight = 0;               // of the items
  bool drawsOnAnyThread = true;    // every drawable in the queue does
  std::vector<Piece> pieces;       // one for each thread of the crew, kept for their memory
  std::vector<size_t> drawStarts;  // of each piece, and the end

  // The render queues of the items, by number, and the number of the last one met.
  std::vector<int> queues{Material::kDefaultQueue};
  size_t lastQueue = 0;
  std::vector<size_t> byValue;  // scratch for numbering the queues in order
  std::vector<uint64_t> renumbered;
};
