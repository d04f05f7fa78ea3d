/*
 * Reads the bundle list from the built-in resources and turns its lines into pairs of path and
 * bundle name.
 */
#include "framework/resources/kx_asset_tools.h"

#include "engine/assets/resources.h"
#include "framework/helpers/text.h"
#include "framework/resources/resource_paths.h"

std::optional<std::vector<AssetConfig>> KXAssetTools::LoadAssetBundleConfig() {
  const RawAsset* text = LoadResource<RawAsset>(KXResDefine::Path_ConfigFile_InResources);
  return text ? ParseConfig(text->bytes) : std::nullopt;
}

std::optional<std::vector<AssetConfig>> KXAssetTools::ParseConfig(std::string_view config) {
  if (config.empty()) return std::nullopt;
  std::vector<AssetConfig> entries;
  for (std::string_view line : SplitTrimmed(config, "\r\n")) {
    const std::vector<std::string_view> fields = SplitTrimmed(line, "|");
    // Fields after the second are ignored: "a.png|ui|x" gives the path "a.png" and the bundle
    // "ui". A text without a usable line gives an empty list, not nullopt.
    if (fields.size() >= 2) entries.push_back({std::string(fields[0]), std::string(fields[1])});
  }
  return entries;
}
