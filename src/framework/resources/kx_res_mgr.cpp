/*
 * Loads assets by path and caches them. A synchronous load tries the cache, the loaded bundles and
 * then the built-in resources; an asynchronous one tries the cache, joins a request in flight for
 * the same path, or starts a new one as a coroutine of this component. The multi-load is built on
 * the single one: its loader gathers progress and completion by path, while a second coroutine
 * waits for the end.
 */
#include "framework/resources/kx_res_mgr.h"

#include "engine/assets/bundle.h"
#include "engine/core/signal.h"
#include "framework/resources/kx_ab_mgr.h"
#include "framework/resources/resource_paths.h"

REGISTER_COMPONENT(KXResMgr);

// One asynchronous load of one path, with everyone who waits for it.
class KXResMgr::AssetLoadInfo {
 public:
  explicit AssetLoadInfo(std::string_view path) : m_Path(path) {}

  void AddCallback(OnAsset onFinish, OnProgress onProgress) {
    if (onFinish) m_OnFinish.Add(std::move(onFinish));
    if (onProgress) m_OnProgress.Add(std::move(onProgress));
  }

  void Abort() { m_IsAbort = true; }

  // Holds a share of the load, which thus outlives its entry in m_LoadingAssetDic: the finish
  // callback erases that entry while this routine is still using the load.
  static Routine LoadAssetAsync(std::shared_ptr<AssetLoadInfo> self) {
    const LoadRequest request(self->m_Path);
    while (!self->m_IsAbort && !request.IsDone()) {
      self->Report(request.Progress());
      co_yield NextFrame();
    }
    if (self->m_IsAbort) co_return;

    self->m_Asset = request.Result();
    // The loop reports only while the request is unfinished, so the waiters may not have seen 1
    // yet. They get it before the finish callbacks.
    if (self->m_LoadProgress < 1) self->Report(1);
    self->m_OnFinish(self->m_Asset.Get());
  }

 private:
  void Report(float progress) {
    m_LoadProgress = progress;
    m_OnProgress(progress);
  }

  std::string m_Path;
  Ref<Object> m_Asset;
  float m_LoadProgress = 0;
  bool m_IsAbort = false;
  Signal<Object*> m_OnFinish;
  Signal<float> m_OnProgress;
};

// Several asynchronous loads with one progress and one end.
class KXResMgr::MultiAssetLoader : public std::enable_shared_from_this<MultiAssetLoader> {
 public:
  using OnOneFinish = std::function<void(const std::string& path, Object* asset)>;

  MultiAssetLoader(std::vector<std::string> paths, KXResMgr& runner)
      : m_Runner(runner), m_Paths(std::move(paths)) {}

  void LoadAssetsAsync(const OnOneFinish& onOneFinish, std::function<void()> onAllFinish,
                       OnProgress onTotalProgress) {
    ResetLoadingInfos();
    // The callbacks and the checking routine keep the loader alive; LoadMultiAsync drops its own
    // pointer as soon as this returns.
    const auto self = shared_from_this();
    for (const std::string& path : m_Paths) {
      const auto finish = [self, path, onOneFinish](Object* asset) {
        // The caller is served before the path counts as finished, so onAllFinish comes after the
        // last of these calls.
        if (onOneFinish) onOneFinish(path, asset);
        self->RecordFinish(path);
      };
      const auto progress = [self, path, onTotalProgress](float share) {
        self->RecordProgress(path, share);
        if (onTotalProgress) onTotalProgress(self->m_TotalProgress);
      };
      m_Runner.LoadAsync<Object>(path, finish, progress);
    }
    m_Runner.StartRoutine(_CheckLoading(self, std::move(onAllFinish), std::move(onTotalProgress)));
  }

 private:
  struct AssetLoadingInfo {
    std::string path;
    bool isFinished = false;
    float progress = 0;
  };

  void ResetLoadingInfos() {
    m_TotalProgress = 0;
    m_IsAllFinish = false;
    m_FinishedDic.clear();
    // Every path gets its entry before any load starts. Otherwise a cached asset, which finishes
    // inside LoadAsync, could make the set look complete too early.
    for (const std::string& path : m_Paths) m_FinishedDic[path] = {path};
  }

  void RecordProgress(const std::string& path, float progress) {
    m_FinishedDic[path].progress = progress;
    float sum = 0;
    for (const auto& [_, info] : m_FinishedDic) sum += info.progress;
    // Paths that have not reported count as 0: with four paths, one at 1 and one at 0.5, the total
    // is 1.5 / 4 = 0.375.
    m_TotalProgress = sum / static_cast<float>(m_Paths.size());
  }

  void RecordFinish(const std::string& path) {
    m_FinishedDic[path].isFinished = true;
    m_IsAllFinish =
        std::ranges::all_of(m_FinishedDic, [](const auto& entry) { return entry.second.isFinished; });
  }

  static Routine _CheckLoading(std::shared_ptr<MultiAssetLoader> self, std::function<void()> onAllFinish,
                               OnProgress onTotalProgress) {
    while (!self->m_IsAllFinish) co_yield NextFrame();
    // A path can finish without reporting progress, as an empty one does, so the total may stop
    // short of 1.
    if (self->m_TotalProgress < 1) {
      self->m_TotalProgress = 1;
      if (onTotalProgress) onTotalProgress(1);
    }
    if (onAllFinish) onAllFinish();
  }

  KXResMgr& m_Runner;
  std::vector<std::string> m_Paths;
  std::map<std::string, AssetLoadingInfo> m_FinishedDic;
  bool m_IsAllFinish = false;
  float m_TotalProgress = 0;
};

Object* KXResMgr::Load(std::string_view path, TypeTest isWanted) {
  if (path.empty()) return nullptr;
  if (Object* cached = FindCached(path)) return cached;

  std::string key(path);
  Object* asset = GetFromAssetBundle(path);
  // A bundle asset of the wrong type counts as a miss. The key follows the source: a bundle's
  // asset is kept under the path as given, a built-in one under the bare path, "UI/Icon" for
  // "UI/Icon.png".
  if (!isWanted(asset)) {
    key = WithoutExtension(path);
    asset = TheResources().Load(key);
    if (!isWanted(asset)) return nullptr;
  }
  m_AssetsDic[key] = asset;
  return asset;
}

void KXResMgr::LoadAsync(std::string_view path, TypeTest isWanted, OnAsset onFinish, OnProgress onProgress) {
  // Needs no test for an empty onFinish: the public template always passes a wrapper, which checks
  // the caller's callback itself.
  if (path.empty()) return onFinish(nullptr);
  if (Object* cached = FindCached(path)) {
    if (onProgress) onProgress(1);
    return onFinish(cached);
  }
  if (const auto inFlight = m_LoadingAssetDic.find(path); inFlight != m_LoadingAssetDic.end()) {
    return inFlight->second->AddCallback(std::move(onFinish), std::move(onProgress));
  }

  const std::string key(path);
  // Both tables are updated before onFinish, so a callback that asks for this path again finds the
  // cached asset, or starts a fresh request if this one gave nothing usable.
  const auto keepAndFinish = [this, key, isWanted, onFinish](Object* asset) {
    if (isWanted(asset)) m_AssetsDic[key] = asset;
    m_LoadingAssetDic.erase(key);
    onFinish(asset);
  };
  const auto load = std::make_shared<AssetLoadInfo>(path);
  load->AddCallback(keepAndFinish, std::move(onProgress));
  // Registered before the routine starts, so the erase in keepAndFinish cannot come ahead of the
  // insertion.
  m_LoadingAssetDic[key] = load;
  StartRoutine(AssetLoadInfo::LoadAssetAsync(load));
}

void KXResMgr::LoadMultiAsync(const std::map<std::string, OnAsset>& loadInfo,
                              std::function<void()> onAllFinish, OnProgress onTotalProgress) {
  if (loadInfo.empty()) return;
  std::vector<std::string> paths;
  for (const auto& [path, _] : loadInfo) paths.push_back(path);
  // Copies the map, since the callbacks can run after the caller's own is gone. The paths are its
  // keys, so at() finds each one.
  const auto onOneFinish = [loadInfo](const std::string& path, Object* asset) {
    if (const OnAsset& onFinish = loadInfo.at(path)) onFinish(asset);
  };
  std::make_shared<MultiAssetLoader>(std::move(paths), *this)
      ->LoadAssetsAsync(onOneFinish, std::move(onAllFinish), std::move(onTotalProgress));
}

void KXResMgr::Clear() {
  // Dropping the entries would not stop the loads, because their routines hold them too; the flag
  // does.
  for (const auto& [_, load] : m_LoadingAssetDic) load->Abort();
  m_LoadingAssetDic.clear();
  m_AssetsDic.clear();
}

Object* KXResMgr::FindCached(std::string_view path) {
  const auto entry = m_AssetsDic.find(path);
  if (entry == m_AssetsDic.end()) return nullptr;
  if (entry->second) return entry->second.Get();
  // The asset is gone though its entry remained; removing the entry turns this into an ordinary
  // miss.
  m_AssetsDic.erase(entry);
  return nullptr;
}

Object* KXResMgr::GetFromAssetBundle(std::string_view pathInResources) {
  const KXABMgr* bundles = KXABMgr::Instance();
  const std::optional<std::string> name =
      bundles ? bundles->TryGetAssetBundleName(pathInResources) : std::nullopt;
  // Uses only bundles already in memory and starts no bundle load. The asset is then asked for by
  // its last segment, "Icon.png" for "UI/Icon.png".
  Bundle* bundle = name ? bundles->GetAssetBundle(*name) : nullptr;
  return bundle ? bundle->Load(std::string(FileNameOf(pathInResources))) : nullptr;
}
