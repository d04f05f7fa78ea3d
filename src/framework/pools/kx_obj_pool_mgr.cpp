/*
 * Creates a pool the first time a template name is used and finds it by that name afterwards, both
 * when a node is taken out and when it returns. Each pool gets a holder node of its own, hung
 * under the common one that OnInit finds or makes.
 */
#include "framework/pools/kx_obj_pool_mgr.h"

#include "framework/core/debuger.h"
#include "framework/resources/kx_res_mgr.h"

namespace Game::ObjPool {

REGISTER_COMPONENT(KXObjPoolMgr);

namespace {

constexpr char kHolderName[] = "[ObjPools]";
constexpr std::string_view kCopySuffix = "(Clone)";
constexpr int kGrowthStep = 1;
constexpr int kNoBound = 0;

}  // namespace

void KXObjPoolMgr::OnInit() {
  for (Node* root : TheScene().Roots()) {
    root->ForEachBelow([this](Node& node) {
      // The first active match wins, so a holder already in the scene is used before a new one is
      // made.
      if (!m_PoolsHolder && node.IsActive() && node.name == kHolderName) m_PoolsHolder = &node;
    });
  }
  if (!m_PoolsHolder) m_PoolsHolder = &Node::Create(kHolderName);
}

void KXObjPoolMgr::PreInitPool(Node* objectTemplate, int initCount) {
  if (objectTemplate && !GetPool(objectTemplate->name)) CreateNewPool(objectTemplate, true, initCount);
}

Node* KXObjPoolMgr::TakeOut(Node* objectTemplate) {
  if (!objectTemplate) return nullptr;
  Core::ObjectPool* pool = GetPool(objectTemplate->name);
  return (pool ? pool : CreateNewPool(objectTemplate, false, kGrowthStep))->Pop();
}

bool KXObjPoolMgr::PutBack(Node* obj, std::string_view objName) {
  if (!obj || obj->IsGone()) return false;
  if (objName.empty()) objName = obj->name;
  // "Bullet(Clone)" looks up the pool "Bullet"; only one suffix is taken off.
  if (objName.ends_with(kCopySuffix)) objName.remove_suffix(kCopySuffix.size());
  Core::ObjectPool* pool = GetPool(objName);
  return pool && pool->Push(obj);
}

void KXObjPoolMgr::Clear() {
  // The dictionary is emptied first, so code that runs while the objects are destroyed finds no
  // half-cleared pool.
  for (auto& [_, pool] : std::exchange(m_PoolDic, {})) pool.Clear(false);
}

Core::ObjectPool* KXObjPoolMgr::GetPool(std::string_view objectName) {
  const auto entry = m_PoolDic.find(objectName);
  return objectName.empty() || entry == m_PoolDic.end() ? nullptr : &entry->second;
}

Core::ObjectPool* KXObjPoolMgr::CreateNewPool(Node* objectTemplate, bool preInit, int preInitCount) {
  if (!objectTemplate) {
    Debuger::Log("ObjPoolManager : CreateNewPool() : prefab is null!");
    return nullptr;
  }
  Node& holder = Node::Create("pool_" + objectTemplate->name, m_PoolsHolder.Get());
  Core::ObjectPool pool(*objectTemplate, kGrowthStep, &holder, kNoBound);
  if (preInit) pool.Alloc(preInitCount);
  // This replaces a pool of the same name, which is why PreInitPool and TakeOut ask GetPool first.
  // The pointer stays valid while other pools are added, as map entries do not move.
  return &m_PoolDic.insert_or_assign(objectTemplate->name, std::move(pool)).first->second;
}

Node* KXObjPoolMgr::LoadTemplate(std::string_view templatePath) {
  return KXResMgr::Instance()->Load<Node>(templatePath);
}

}  // namespace Game::ObjPool
