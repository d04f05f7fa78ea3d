/*
 * Turns the authored layer names and their meeting lists into bit masks, where a layer's index in
 * `names` is its bit. Loaded builds the table of who meets whom, and LayerMask looks names up
 * through TheLayers.
 */
#include "engine/scene/layers.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"

REGISTER_TABLE(Layers);

const Layers& TheLayers() {
  struct Choice {
    Layers fallback;
    const Layers* authored = LoadResource<Layers>("Config/Layers");
  };
  const Choice& choice = WorldLocal<Choice>();
  return choice.authored ? *choice.authored : choice.fallback;
}

void Layers::Describe(Fields& fields) {
  fields("names", names);
  fields("meets", meets);
}

void Layers::Loaded(const Value& source) {
  if (names.size() > kMaxCount) source.Require("names").Fail("too many layers");
  // Drops the default by which layer 0 meets itself; with authored content it does so only if
  // listed.
  met[0] = 0;
  for (const Value& entry : source.Require("meets").Entries()) {
    const std::optional<int> layer = Find(entry.key);
    if (!layer) entry.Fail("unknown layer '" + entry.key + "'");
    for (const Value& otherName : entry.List()) {
      const int other = Named(otherName);
      // Meeting is mutual, so one entry is enough: layer 1 listing layer 3 sets bit 3 of met[1]
      // and bit 1 of met[3].
      met[*layer] |= 1u << other;
      met[other] |= 1u << *layer;
    }
  }
}

std::optional<int> Layers::Find(std::string_view name) const {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
}

int Layers::Named(const Value& name) const {
  const std::optional<int> layer = Find(name.Text());
  if (!layer) name.Fail("unknown layer '" + name.text + "'");
  return *layer;
}

LayerMask LayerMask::Of(std::string_view layerName) {
  const std::optional<int> layer = TheLayers().Find(layerName);
  if (!layer) throw std::invalid_argument("There is no layer " + std::string(layerName));
  return {1u << *layer};
}

void LayerMask::Read(const Value& value) {
  // A mask starts out with every layer, so it is cleared first; an empty list leaves it with none.
  bits = 0;
  for (const Value& name : value.List()) bits |= 1u << TheLayers().Named(name);
}
