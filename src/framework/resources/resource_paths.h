#pragma once

#include <string>
#include <string_view>

// The framework's fixed resource paths, and where the asset bundles lie.
struct KXResDefine {
  static constexpr std::string_view UIAtlasFolderPath = "UI/Arts/Atlas";
  static constexpr std::string_view SpriteAtlasPathInResources = "art/SpriteAtlas";
  static constexpr std::string_view Path_ConfigFileFolder_InResources = "Config";
  // Lists which asset lives in which bundle.
  static constexpr std::string_view Path_ConfigFile_InResources = "Config/build_info_temp";

  // Both end in '/'.
  static std::string RawFilesPath();
  static std::string AssetBundleDataPath();
  // The bundle that carries the manifest is named after its folder.
  static std::string ManifestBundleName();
  // The address under which a request reads a local file.
  static std::string MakeRawFilesPathForRequest(std::string_view path);
};

// The last segment.
std::string_view FileNameOf(std::string_view path);
// With its dot; empty when the last segment has no dot or ends with it.
std::string_view ExtensionOf(std::string_view path);
// Drops the extension's text wherever it occurs.
std::string WithoutExtension(std::string_view path);
