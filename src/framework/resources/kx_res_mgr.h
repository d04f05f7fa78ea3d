#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "framework/core/scene_singleton.h"

// Loads assets by path and keeps them: `KXResMgr::Instance()->Load<Node>("UI/Panel_Game")`. A missing
// asset, or one that is no T, gives null; a faulty one throws a ContentError.
class KXResMgr : public SceneSingleton<KXResMgr> {
 public:
  using OnAsset = std::function<void(Object*)>;
  using OnProgress = std::function<void(float)>;

  // Tries the loaded bundles, then the built-in resources without the path's extension.
  template <class T>
  T* Load(std::string_view path) {
    return AssetAs<T>(Load(path, IsA<T>));
  }

  // From the built-in resources only. Callers of one path share one request; for a cached asset the
  // callbacks run before this returns.
  template <class T>
  void LoadAsync(std::string_view path, std::function<void(T*)> onFinish, OnProgress onProgress = {}) {
    OnAsset finish = [onFinish = std::move(onFinish)](Object* asset) {
      if (onFinish) onFinish(AssetAs<T>(asset));
    };
    LoadAsync(path, IsA<T>, std::move(finish), std::move(onProgress));
  }

  // Calls nothing for an empty map.
  void LoadMultiAsync(const std::map<std::string, OnAsset>& loadInfo, std::function<void()> onAllFinish,
                      OnProgress onTotalProgress = {});

  // Empties the cache. The loads in flight end without calling anyone.
  void Clear();

 protected:
  void OnInit() override {}

 private:
  class AssetLoadInfo;
  class MultiAssetLoader;
  using TypeTest = bool (*)(Object*);

  template <class T>
  static bool IsA(Object* asset) {
    return AssetAs<T>(asset) != nullptr;
  }

  Object* Load(std::string_view path, TypeTest isWanted);
  void LoadAsync(std::string_view path, TypeTest isWanted, OnAsset onFinish, OnProgress onProgress);
  Object* FindCached(std::string_view path);
  static Object* GetFromAssetBundle(std::string_view pathInResources);

  std::map<std::string, Ref<Object>, std::less<>> m_AssetsDic;
  std::map<std::string, std::shared_ptr<AssetLoadInfo>, std::less<>> m_LoadingAssetDic;
};
