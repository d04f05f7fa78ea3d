#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

// One of the layers that the picture is stacked from. In content, its name.
struct SortingLayer {
  // Throws std::invalid_argument for an unknown name.
  static SortingLayer Named(std::string_view name);

  const std::string& Name() const;
  void Read(const Value& value);
  bool operator==(const SortingLayer&) const = default;

  int index = 0;  // 0 is the default layer, behind all others
};

// The resource "Config/SortingLayers". Without that file there is one layer, "Default".
class SortingLayers final : public Asset {
 public:
  static constexpr int kMaxCount = 32;

  void Describe(Fields& fields) override;
  void Loaded(const Value& source) override;

  // Whether things lower on the screen are drawn in front on that layer.
  bool IsSortedByY(SortingLayer layer) const { return sortedByYBits >> layer.index & 1; }

 private:
  friend struct SortingLayer;

  int IndexOf(std::string_view layerName) const;  // -1 when unknown

  std::vector<std::string> names{"Default"};  // back to front
  std::vector<std::string> sortedByY;
  uint32_t sortedByYBits = 0;
};

// The sorting layers in use: those of "Config/SortingLayers", or the default layer without that file.
const SortingLayers& TheSortingLayers();
