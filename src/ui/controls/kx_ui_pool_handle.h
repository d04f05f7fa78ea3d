#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "framework/pools/object_pool.h"

// A window's pools, one for each template. The idle objects lie below the window and end with it.
class KX_UIPoolHandle {
 public:
  using Pool = Game::ObjPool::Core::KXObjPool<KXPoolObj>;

  explicit KX_UIPoolHandle(Node& holder);
  KX_UIPoolHandle(const KX_UIPoolHandle&) = delete;
  KX_UIPoolHandle& operator=(const KX_UIPoolHandle&) = delete;
  ~KX_UIPoolHandle() = default;

  void PreInitPool(Node* objectTemplate);
  void PreInitPool(std::string_view templatePath) { PreInitPool(LoadTemplate(templatePath)); }
  // Null without a template that can be pooled, and at the pool's limit.
  KXPoolObj* TakeOut(Node* objectTemplate);
  KXPoolObj* TakeOut(std::string_view templatePath) { return TakeOut(LoadTemplate(templatePath)); }
  // False for anything that this handle has not handed out.
  bool PutBack(KXPoolObj* obj);
  void PutBackAll();
  void Clear();

  // Throws for no object.
  static int GeneratePoolId(const Node* objectTemplate);
  Pool* GetPool(int id);
  Pool* CreateNewPool(int id, Node* objectTemplate, bool preInit);

 private:
  static Node* LoadTemplate(std::string_view templatePath);

  Ref<Node> m_PoolsHolder;
  std::map<int, Pool> m_PoolsDic;
};

// A set of pools for a node that is no window. That of `target` is filled in advance.
class KX_UIPoolHandleImp final : public Component {
 public:
  void Describe(Fields& fields) override;
  KX_UIPoolHandle& poolSet();

  Ref<Node> target;

 private:
  void Created() override { poolSet().PreInitPool(target.Get()); }

  std::unique_ptr<KX_UIPoolHandle> m_PoolSet;
};
