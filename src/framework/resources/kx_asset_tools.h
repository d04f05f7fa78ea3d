#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which bundle holds one asset.
struct AssetConfig {
  std::string pathInResources;  // may have an extension
  std::string bundleName;
};

// Reads the list of bundled assets: a "path | bundle" a line. Lines with fewer fields are skipped.
class KXAssetTools {
 public:
  // Both give nothing when there is no text.
  static std::optional<std::vector<AssetConfig>> LoadAssetBundleConfig();
  static std::optional<std::vector<AssetConfig>> ParseConfig(std::string_view config);
};
