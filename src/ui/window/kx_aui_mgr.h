#pragma once

#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "framework/core/scene_singleton.h"
#include "ui/window/kx_awindow.h"

// The registries of a window manager T, and the sequences that create, show, hide and destroy windows.
// There is at most one window of each class. A refused show or hide does nothing at all.
template <class T>
class KX_AUIMgr : public SceneSingleton<T> {
 public:
  // Raised as a show or a hide ends its first step; an animation may still be running.
  Signal<KX_AWindow&> onWindowShowImmediate;
  Signal<KX_AWindow&> onWindowHideImmediate;
  Signal<KX_AWindow&> onWindowDestroyImmediate;

 protected:
  struct Entry {
    size_t id;
    Ref<KX_AWindow> window;
  };

  void Destroyed() override;
  void Frame() override;

  virtual Node* GetTargetWindowRoot(UIWindowType layer) = 0;
  virtual int GetTargetWindowBaseDepth(UIWindowType layer) = 0;
  virtual Node* LoadTemplate(std::string_view path);

  static size_t GenerateWindowId(WindowClass type) { return type->hash_code(); }
  KX_AWindow* Base_GetWindow(WindowClass type) const;
  bool _IsWindowShown(WindowClass type) const;

  KX_AWindow* Base_ShowWindow(WindowClass type, bool animate, UIAction onComplete,
                              const WindowData& showData);
  void Base_HideWindow(WindowClass type, bool animate, UIAction onComplete, const WindowData& hideData);
  void Base_HideAllWindow(bool includeFixed);
  KX_AWindow* Base_PreLoadWindow(WindowClass type);
  void Base_DestroyWindow(WindowClass type);
  void Base_DestroyAllWindow();
  void Base_ResetWindow(WindowClass type, const WindowData& data);
  KX_AWindow* Base_GetCurrentTopWindow();
  KX_AWindow* Base_GetCurrentFocusWindow() { return Base_GetCurrentTopWindow(); }

  void BeginInitWindow(KX_AWindow& window) { window.Init(); }
  void EndInitWindow(KX_AWindow& window, bool isExistOnInit);
  void ApplyWindowShowProperty(KX_AWindow& window);

  // Both in order of entry.
  std::vector<Entry> m_AllWindowsDic;
  std::vector<Entry> m_ShownWindowsDic;

 private:
  struct Prepared {
    bool proceed;
    KX_AWindow* window;
  };

  Prepared PrepareToShowWindow(WindowClass type);
  Prepared PrepareToHideWindow(WindowClass type) const;
  KX_AWindow* CreateWindow(WindowClass type);
  static std::string_view GetTemplatePath(WindowClass type);
  static KX_AWindow* GetOrBindScript(Node& copy, WindowClass type);
  void AdjustWindowDepth(KX_AWindow& window);
  static void AddColliderBgForWindow(KX_AWindow& window);

  void AddWindow(KX_AWindow& window) { Enter(m_AllWindowsDic, window); }
  void AddShownWindow(KX_AWindow& window) { Enter(m_ShownWindowsDic, window); }
  static void Enter(std::vector<Entry>& registry, KX_AWindow& window);
  static void Strike(std::vector<Entry>& registry, size_t id);
  void Unregister(size_t id);
  void Discard(KX_AWindow& window);
  void MarkTopWindowDirty();

  bool m_CheckTopWindowFlag = true;
  Ref<KX_AWindow> m_TopWindowCache;
};
