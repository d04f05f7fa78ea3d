/*
 * Translates between the names of sorting layers and their places in the layer list, and keeps one
 * bit per layer for sorting by height. Loaded checks a table that came from content and fills in
 * those bits; lookups then go through TheSortingLayers, which picks the loaded table or the
 * built-in one.
 */
#include "engine/graphics/sorting_layers.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"

REGISTER_TABLE(SortingLayers);

namespace {

struct CurrentSortingLayers {
  SortingLayers fallback;
  const SortingLayers* loaded = LoadResource<SortingLayers>("Config/SortingLayers");
};

std::string Unknown(std::string_view name) { return "there is no sorting layer named " + std::string(name); }

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
  const int index = TheSortingLayers().IndexOf(name);
  if (index < 0) throw std::invalid_argument(Unknown(name));
  return {index};
}

const std::string& SortingLayer::Name() const { return TheSortingLayers().names.at(index); }

void SortingLayer::Read(const Value& value) {
  index = TheSortingLayers().IndexOf(value.Text());
  if (index < 0) value.Fail(Unknown(value.Text()));
}

const SortingLayers& TheSortingLayers() {
  const auto& current = WorldLocal<CurrentSortingLayers>();
  return current.loaded ? *current.loaded : current.fallback;
}

void SortingLayers::Describe(Fields& fields) {
  fields("names", names);
  fields("sortedByY", sortedByY);
}

void SortingLayers::Loaded(const Value& source) {
  // Each layer owns one bit of the 32-bit sortedByYBits, so a longer list would shift past its
  // end.
  if (names.empty() || names.size() > kMaxCount) source.Fail("there must be 1 to 32 sorting layers");
  for (const std::string& layerName : sortedByY) {
    const int index = IndexOf(layerName);
    if (index < 0) source.Fail(Unknown(layerName));
    // With names Default, Ground, Actors and Actors sorted by y, the index 2 sets bit value 4, and
    // IsSortedByY reads 4 >> 2 & 1 = 1.
    sortedByYBits |= 1u << index;
  }
}

int SortingLayers::IndexOf(std::string_view layerName) const {
  const auto found = std::ranges::find(names, layerName);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}
