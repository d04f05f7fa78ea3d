#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/scene_singleton.h"
#include "framework/pools/object_pool.h"

namespace Game::ObjPool {

// One unbounded pool of plain nodes for each template name. A node finds its pool by its own name.
class KXObjPoolMgr : public SceneSingleton<KXObjPoolMgr> {
 public:
  void PreInitPool(Node* objectTemplate, int initCount);
  void PreInitPool(std::string_view templatePath, int initCount) {
    PreInitPool(LoadTemplate(templatePath), initCount);
  }
  // Null without a template.
  Node* TakeOut(Node* objectTemplate);
  Node* TakeOut(std::string_view templatePath) { return TakeOut(LoadTemplate(templatePath)); }
  // `objName` names the pool of a node that has been renamed.
  bool PutBack(Node* obj, std::string_view objName = {});
  // Destroys every object; the pools' holders stay.
  void Clear();

  Core::ObjectPool* GetPool(std::string_view objectName);
  Core::ObjectPool* CreateNewPool(Node* objectTemplate, bool preInit, int preInitCount);
  static Node* LoadTemplate(std::string_view templatePath);

 protected:
  void OnInit() override;

 private:
  Ref<Node> m_PoolsHolder;
  std::map<std::string, Core::ObjectPool, std::less<>> m_PoolDic;
};

}  // namespace Game::ObjPool

// The short way to KXObjPoolMgr. A source is a template or its path.
class KXPoolHelper {
 public:
  static void PreLoad(const auto& source, int count) { Manager::Instance()->PreInitPool(source, count); }
  static Node* Pop(const auto& source) { return Manager::Instance()->TakeOut(source); }
  static bool Push(Node* obj) {
    Manager* manager = Manager::InstanceNotAutoCreate();
    return manager && manager->PutBack(obj);
  }

 private:
  using Manager = Game::ObjPool::KXObjPoolMgr;
};
