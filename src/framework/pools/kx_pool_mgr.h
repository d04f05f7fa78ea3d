#pragma once

#include <map>
#include <string_view>

#include "framework/core/scene_singleton.h"
#include "framework/pools/object_pool.h"

namespace Game::ObjPool {

// One pool of KXPoolObj components for each template path. What it hands out carries a PoolContext,
// with which it can put itself back. The base of KXPoolMgr, and of any component with pools of its own.
class PoolsByPath {
 public:
  using Pool = Core::KXObjPool<KXPoolObj>;

  virtual ~PoolsByPath() = default;

  void PreInitPool(std::string_view templatePath);
  // Null when there is no such template, or its pool is exhausted.
  KXPoolObj* TakeOut(std::string_view templatePath);
  bool PutBack(KXPoolObj* obj);
  // Destroys every object; the pools' holders stay.
  void Clear();

  Pool* GetPool(int poolId);
  Pool* CreateNewPool(int poolId, std::string_view templatePath, bool preInit);
  // Throws for a view of no text at all.
  static int GeneratePoolId(std::string_view templatePath);
  static Node* LoadTemplate(std::string_view templatePath);

 protected:
  Ref<Node> m_PoolsHolder;

 private:
  std::map<int, Pool> m_PoolsDic;
};

// The game-wide pools of KXPoolObj components.
class KXPoolMgr : public SceneSingleton<KXPoolMgr>, public PoolsByPath {
 protected:
  void OnInit() override { m_PoolsHolder = &node(); }
};

}  // namespace Game::ObjPool
