#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

// Scenery without nodes: coats of sprites strewn over grids; docs/content.md explains the fields. What
// lies in a cell follows from the seed and the cell's place, so nothing is stored, only the cells in view
// are visited, and the picture is the same in every run.
class Scatter final : public Drawable {
 public:
  Scatter() { drawsOnAnyThread = true; }
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

 private:
  struct Coat {
    void Describe(Fields& fields);
    // How far a sprite can stick out of its cell.
    float Overhang() const;

    std::vector<Ref<Sprite>> sprites;
    std::vector<Rect> areas;  // none is the component's own
    Vec2 cell{0};             // none stretches one sprite over each area
    float chance = 1;
    Vec2 jitter{1};  // in cells
    Vec2 scale{1};   // least and most
    Vec2 rotation{0};
    bool randomFlip = true;
    std::vector<Color> palette;
  };

  void Stretch(DrawList& list, const Coat& coat, const Rect& over) const;
  void Strew(DrawList& list, const Coat& coat, const Rect& over, uint64_t gridSeed) const;

  int seed = 0;
  Rect area{};
  std::vector<Coat> coats;  // back to front
};
