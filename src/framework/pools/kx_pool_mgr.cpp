/*
 * Pools objects under a hash of their template's path. TakeOut finds or creates the pool, then
 * gives the object a context with the pool's id and a callback; PutBack reads that id to find the
 * pool again and refuses an object without a context. A pool's sizes come from the KXPoolObj on
 * its template.
 */
#include "framework/pools/kx_pool_mgr.h"

#include "framework/core/debuger.h"
#include "framework/resources/kx_res_mgr.h"

namespace Game::ObjPool {

REGISTER_COMPONENT(KXPoolMgr);

void PoolsByPath::PreInitPool(std::string_view templatePath) {
  const int poolId = GeneratePoolId(templatePath);
  // An existing pool is left as it is, so a second call allocates nothing more.
  if (!GetPool(poolId)) CreateNewPool(poolId, templatePath, true);
}

KXPoolObj* PoolsByPath::TakeOut(std::string_view templatePath) {
  const int poolId = GeneratePoolId(templatePath);
  Pool* pool = GetPool(poolId);
  if (!pool) pool = CreateNewPool(poolId, templatePath, false);
  KXPoolObj* obj = pool ? pool->Pop() : nullptr;
  if (!obj) return nullptr;

  // The object may be hung elsewhere, and so outlive these pools.
  const Ref<PoolsByPath> pools = this;
  // Set anew each time an object is taken out, because PutBack drops the callback.
  obj->poolContext = {poolId, [pools](KXPoolObj* returning) { return pools && pools->PutBack(returning); }};
  return obj;
}

bool PoolsByPath::PutBack(KXPoolObj* obj) {
  Pool* pool = obj && obj->poolContext ? GetPool(obj->poolContext->poolId) : nullptr;
  if (!pool || !pool->Push(obj)) return false;
  // Reached only after a successful push, so a refused object keeps its callback. The pool id
  // stays in the context.
  obj->poolContext->putback = nullptr;
  return true;
}

void PoolsByPath::Clear() {
  for (auto& [_, pool] : std::exchange(m_PoolsDic, {})) pool.Clear(false);
}

PoolsByPath::Pool* PoolsByPath::GetPool(int poolId) {
  const auto entry = m_PoolsDic.find(poolId);
  return entry == m_PoolsDic.end() ? nullptr : &entry->second;
}

// A failure stores no pool, so the next request for the path tries to load the template again.
PoolsByPath::Pool* PoolsByPath::CreateNewPool(int poolId, std::string_view templatePath, bool preInit) {
  Node* objectTemplate = LoadTemplate(templatePath);
  if (!objectTemplate) {
    Debuger::Log("PoolManager : CreateNewPool() : prefab is null! prefabPath = {0}", templatePath);
    return nullptr;
  }
  const KXPoolObj* counts = objectTemplate->Get<KXPoolObj>();
  if (!counts) {
    Debuger::Log("PoolManager : CreateNewPool() : IPoolObject script is null! prefabPath = {0}",
                 templatePath);
    return nullptr;
  }

  Node& holder = Node::Create("pool_" + objectTemplate->name, m_PoolsHolder.Get());
  Pool pool(*objectTemplate, counts->IncreaseCountInPool(), &holder, counts->MaxCountInPool());
  if (preInit) pool.Alloc(counts->PreInitCountInPool());
  return &m_PoolsDic.insert_or_assign(poolId, std::move(pool)).first->second;
}

// FNV-1a, which is the same on every machine.
int PoolsByPath::GeneratePoolId(std::string_view templatePath) {
  constexpr uint32_t kOffsetBasis = 2'166'136'261;
  constexpr uint32_t kPrime = 16'777'619;
  if (!templatePath.data())
    throw std::invalid_argument("PoolManager : GeneratePoolId() : prefabPath == null!");
  uint32_t hash = kOffsetBasis;
  // unsigned char keeps bytes above 0x7F from being sign-extended into the upper bits. The path
  // "a" gives 0xE40C292C, which is negative as an int, so an id's sign means nothing.
  for (const unsigned char byte : templatePath) hash = (hash ^ byte) * kPrime;
  return static_cast<int>(hash);
}

Node* PoolsByPath::LoadTemplate(std::string_view templatePath) {
  return KXResMgr::Instance()->Load<Node>(templatePath);
}

}  // namespace Game::ObjPool
