#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

// A set of layers. In content, a list of their names.
struct LayerMask {
  uint32_t bits = ~0u;

  static LayerMask Of(std::string_view layerName);
  bool Has(int layer) const { return bits >> layer & 1; }
  void Read(const Value& value);
};

// The resource "Config/Layers": the names of the nodes' layers, and whose colliders meet.
// Without that file there is one layer, "Default", which meets itself.
class Layers : public Asset {
 public:
  static constexpr int kMaxCount = 32;

  void Describe(Fields& fields) override;
  void Loaded(const Value& source) override;

  std::optional<int> Find(std::string_view name) const;
  // The layer that a content file names; an unknown one is an error there.
  int Named(const Value& name) const;
  LayerMask MetBy(int layer) const { return {met[layer]}; }

 private:
  std::vector<std::string> names{"Default"};
  std::map<std::string, std::vector<std::string>> meets;
  uint32_t met[kMaxCount] = {1};
};

// The layers in use: those of "Config/Layers", or the one default layer without that file.
const Layers& TheLayers();
