/*
 * Maps asset paths to bundle names from a text list read at init, and loads bundles from disk in
 * coroutines that report through callbacks. LoadAllAssetBundles drives the whole chain: the
 * manifest is read first, its names and dependencies fill the tables, and then the bundles it
 * lists are loaded. Dependencies are known only once InitDependencies has called back; before
 * that, LoadAssetBundles finds none to add. Bundles are read by full path but stored by plain
 * name.
 */
#include "framework/resources/kx_ab_mgr.h"

#include "engine/assets/bundle.h"
#include "framework/core/debuger.h"
#include "framework/resources/resource_paths.h"

REGISTER_COMPONENT(KXABMgr);

namespace {

constexpr char kManifestAssetName[] = "AssetBundleManifest";

bool AppendOnce(KXABMgr::Names& list, const std::string& name) {
  if (std::ranges::find(list, name) != list.end()) return false;
  list.push_back(name);
  return true;
}

}  // namespace

void KXABMgr::InitAssetConfig() {
  m_AssetConfigList = KXAssetTools::LoadAssetBundleConfig().value_or(std::vector<AssetConfig>());
  // For a path listed twice emplace keeps the first entry. The scan in TryGetAssetBundleName also
  // stops at the first, so both lookups agree.
  for (const AssetConfig& entry : m_AssetConfigList) m_AssetConfigDic.emplace(entry.pathInResources, entry);
}

std::optional<std::string> KXABMgr::TryGetAssetBundleName(std::string_view pathInResources) const {
  if (pathInResources.empty()) return std::nullopt;
  // With an extension the path must match a line exactly. Without one, each line is compared with
  // its extension removed, so "UI/Panel" finds the line "UI/Panel.prefab".
  if (!ExtensionOf(pathInResources).empty()) {
    const auto entry = m_AssetConfigDic.find(pathInResources);
    return entry == m_AssetConfigDic.end() ? std::nullopt : std::optional(entry->second.bundleName);
  }
  for (const AssetConfig& entry : m_AssetConfigList) {
    if (WithoutExtension(entry.pathInResources) == pathInResources) return entry.bundleName;
  }
  return std::nullopt;
}

Bundle* KXABMgr::GetAssetBundle(const std::string& assetBundleName) const {
  const auto entry = m_AssetBundlesDic.find(assetBundleName);
  return entry == m_AssetBundlesDic.end() ? nullptr : entry->second.Get();
}

std::string KXABMgr::GetPath(const std::string& bundleName) {
  return KXResDefine::AssetBundleDataPath() + bundleName;
}

Routine KXABMgr::LoadAllAssetBundles() {
  Debuger::Log("初始化 AssetBundle 的依赖");
  // Shared, since the loading goes on if this routine is stopped.
  const auto isDone = std::make_shared<bool>(false);
  InitDependencies([this, isDone] {
    // Both branches have to set the flag in the end, since the wait below looks at nothing else.
    if (m_ManifestBundle) {
      Debuger::Log("开始加载 AssetBundle, count = {0}", m_AllBundleNames.size());
      LoadAssetBundles(m_AllBundleNames, true, [isDone] { *isDone = true; });
    } else {
      Debuger::Log("AssetBundleManifest 获取失败");
      *isDone = true;
    }
  });
  while (!*isDone) co_yield NextFrame();
  Debuger::Log("AssetBundle 加载完毕, count = {0}", m_AssetBundlesDic.size());
}

void KXABMgr::LoadAssetBundles(const Names& assetBundleNames, bool includeDepends,
                               std::function<void()> onFinish) {
  Names names;
  for (const std::string& name : assetBundleNames) {
    // Starts with the bundle itself, so GetAllDependenciesDeep, which adds that name only to an
    // empty list, appends dependencies alone.
    Names needed{name};
    if (includeDepends) GetAllDependenciesDeep(name, needed);
    for (const std::string& bundle : needed) {
      if (!m_AssetBundlesDic.contains(bundle)) AppendOnce(names, bundle);
    }
  }

  // Built before `names` moves into the callback, which calls GetPath again to find each bundle
  // under the key it was loaded by. A bundle that failed has no such key and is left out.
  Names paths;
  for (const std::string& name : names) paths.push_back(GetPath(name));
  LoadBundlesFromDisk(std::move(paths), [this, names = std::move(names),
                                         onFinish = std::move(onFinish)](const BundlesByPath& loaded) {
    for (const std::string& name : names) {
      const auto entry = loaded.find(GetPath(name));
      if (entry != loaded.end()) m_AssetBundlesDic.emplace(name, entry->second);
    }
    if (onFinish) onFinish();
  });
}

void KXABMgr::LoadBundlesFromDisk(Names paths, OnBundles onFinishLoad) {
  StartRoutine(_LoadBundlesFromDisk(std::move(paths), std::move(onFinishLoad)));
}

Routine KXABMgr::_LoadBundlesFromDisk(Names paths, OnBundles onFinishLoad) {
  if (!onFinishLoad) co_return;
  BundlesByPath loaded;
  for (const std::string& path : paths) {
    if (loaded.contains(path)) continue;
    // Only the request gets the address form; the result stays keyed by the plain path, as the
    // callers look it up.
    const BundleRequest request(KXResDefine::MakeRawFilesPathForRequest(path));
    while (!request.IsDone()) co_yield NextFrame();
    if (Bundle* bundle = request.Result()) loaded[path] = bundle;
  }
  onFinishLoad(loaded);
}

void KXABMgr::InitDependencies(std::function<void()> onFinish) {
  LoadManifest([this, onFinish = std::move(onFinish)](BundleManifest* manifest) {
    if (manifest) {
      m_AllBundleNames = manifest->BundleNames();
      for (const std::string& name : m_AllBundleNames) {
        m_DependenciesDic.emplace(name, manifest->AllDependenciesOf(name));
      }
    }
    if (onFinish) onFinish();
  });
}

void KXABMgr::LoadManifest(std::function<void(BundleManifest*)> onFinish) {
  // Reads the member when it runs, not when it is made, so it serves both the manifest already
  // held and the one loaded below. After a failed load it passes null.
  const auto finish = [this, onFinish = std::move(onFinish)] {
    if (onFinish) onFinish(m_ManifestBundle.Get());
  };
  if (m_ManifestBundle) return finish();

  LoadBundlesFromDisk(
      {GetPath(KXResDefine::ManifestBundleName())}, [this, finish](const BundlesByPath& loaded) {
        // One path was requested, so the first entry is the manifest's bundle.
        if (!loaded.empty())
          m_ManifestBundle = AssetAs<BundleManifest>(loaded.begin()->second->Load(kManifestAssetName));
        finish();
      });
}

const KXABMgr::Names* KXABMgr::GetDependencies(const std::string& assetBundleName) const {
  const auto entry = m_DependenciesDic.find(assetBundleName);
  return entry == m_DependenciesDic.end() ? nullptr : &entry->second;
}

void KXABMgr::GetAllDependenciesDeep(const std::string& assetBundleName, Names& dependsList) const {
  if (dependsList.empty() && !assetBundleName.empty()) dependsList.push_back(assetBundleName);
  const Names* dependencies = GetDependencies(assetBundleName);
  if (!dependencies) return;

  // Only names added by this call are followed, so a cycle ends: if A and B need each other, the
  // list {A} gains B, and the call for B adds nothing.
  Names added;
  for (const std::string& dependency : *dependencies) {
    if (AppendOnce(dependsList, dependency)) added.push_back(dependency);
  }
  for (const std::string& dependency : added) GetAllDependenciesDeep(dependency, dependsList);
}
