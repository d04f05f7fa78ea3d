#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "framework/resources/kx_asset_tools.h"

class Bundle;
class BundleManifest;

// Knows which asset lives in which bundle, and loads bundles with their dependencies, one at a time.
// A bundle that cannot be read is skipped; a loaded one is never released.
class KXABMgr : public SceneSingleton<KXABMgr> {
 public:
  using Names = std::vector<std::string>;
  using BundlesByPath = std::map<std::string, Ref<Bundle>>;
  using OnBundles = std::function<void(const BundlesByPath&)>;

  // A path without an extension also matches a line that has one.
  std::optional<std::string> TryGetAssetBundleName(std::string_view pathInResources) const;
  // Null unless it is loaded.
  Bundle* GetAssetBundle(const std::string& assetBundleName) const;
  const Names& GetAllBundleNames() const { return m_AllBundleNames; }
  static std::string GetPath(const std::string& bundleName);

  // The manifest, then every bundle that it lists.
  Routine LoadAllAssetBundles();
  void LoadAssetBundles(const Names& assetBundleNames, bool includeDepends, std::function<void()> onFinish);
  void LoadBundlesFromDisk(Names paths, OnBundles onFinishLoad);

  void InitDependencies(std::function<void()> onFinish);
  // Calls back with null when there is none.
  void LoadManifest(std::function<void(BundleManifest*)> onFinish);
  const Names* GetDependencies(const std::string& assetBundleName) const;
  // Appends the dependencies that the list lacks; an empty list gets the bundle's own name first.
  void GetAllDependenciesDeep(const std::string& assetBundleName, Names& dependsList) const;

 protected:
  void OnInit() override { InitAssetConfig(); }

 private:
  void InitAssetConfig();
  static Routine _LoadBundlesFromDisk(Names paths, OnBundles onFinishLoad);

  Ref<BundleManifest> m_ManifestBundle;
  Names m_AllBundleNames;
  std::map<std::string, Names> m_DependenciesDic;
  std::map<std::string, Ref<Bundle>> m_AssetBundlesDic;
  std::vector<AssetConfig> m_AssetConfigList;
  std::map<std::string, AssetConfig, std::less<>> m_AssetConfigDic;
};
