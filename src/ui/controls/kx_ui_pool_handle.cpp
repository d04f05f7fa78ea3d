#include "ui/controls/kx_ui_pool_handle.h"

#include "engine/assets/fields.h"
#include "framework/core/debuger.h"
#include "framework/resources/kx_res_mgr.h"

REGISTER_COMPONENT(KX_UIPoolHandleImp);

namespace {

// A template's id is its place here, which unlike its address is the same in every run.
struct KnownTemplates {
  std::vector<Lifeline> list;
};

}  // namespace

KX_UIPoolHandle::KX_UIPoolHandle(Node& holder) : m_PoolsHolder(&Node::Create("[UIPoolSet]", &holder)) {}

void KX_UIPoolHandle::PreInitPool(Node* objectTemplate) {
  if (!objectTemplate) return;
  const int id = GeneratePoolId(objectTemplate);
  if (!GetPool(id)) CreateNewPool(id, objectTemplate, true);
}

KXPoolObj* KX_UIPoolHandle::TakeOut(Node* objectTemplate) {
  if (!objectTemplate) return nullptr;
  const int id = GeneratePoolId(objectTemplate);
  Pool* pool = GetPool(id);
  if (!pool) pool = CreateNewPool(id, objectTemplate, false);
  KXPoolObj* obj = pool ? pool->Pop() : nullptr;
  if (!obj) return nullptr;
  // The object may be moved out of the window and outlive this handle; the holder does not.
  obj->poolContext = {id,
                      [this, holder = m_PoolsHolder](KXPoolObj* back) { return holder && PutBack(back); }};
  return obj;
}

bool KX_UIPoolHandle::PutBack(KXPoolObj* obj) {
  Pool* pool = obj && obj->poolContext ? GetPool(obj->poolContext->poolId) : nullptr;
  if (!pool || !pool->Push(obj)) return false;
  obj->poolContext->putback = nullptr;
  return true;
}

void KX_UIPoolHandle::PutBackAll() {
  for (auto& [id, pool] : m_PoolsDic) {
    pool.PushAll([](KXPoolObj& obj) {
      if (obj.poolContext) obj.poolContext->putback = nullptr;
    });
  }
}

void KX_UIPoolHandle::Clear() {
  for (auto& [id, pool] : m_PoolsDic) pool.Clear(true);
  m_PoolsDic.clear();
}

int KX_UIPoolHandle::GeneratePoolId(const Node* objectTemplate) {
  if (!objectTemplate) throw std::invalid_argument("UIPoolSet : GeneratePoolId() : obj == null!");
  std::vector<Lifeline>& known = WorldLocal<KnownTemplates>().list;
  const auto index = std::ranges::find(known, objectTemplate->Life()) - known.begin();
  if (index == std::ssize(known)) known.push_back(objectTemplate->Life());
  return static_cast<int>(index);
}

KX_UIPoolHandle::Pool* KX_UIPoolHandle::GetPool(int id) {
  const auto found = m_PoolsDic.find(id);
  return found == m_PoolsDic.end() ? nullptr : &found->second;
}

KX_UIPoolHandle::Pool* KX_UIPoolHandle::CreateNewPool(int id, Node* objectTemplate, bool preInit) {
  if (!objectTemplate) {
    Debuger::Log("UIPoolSet : CreateNewPool() : the template is missing");
    return nullptr;
  }
  const auto* settings = objectTemplate->Get<KXPoolObj>();
  if (!settings) {
    Debuger::Log("UIPoolSet : CreateNewPool() : the template {0} has no KXPoolObj", objectTemplate->name);
    return nullptr;
  }
  Node& idleParent = Node::Create("pool_" + objectTemplate->name, m_PoolsHolder.Get());
  Pool pool(*objectTemplate, settings->IncreaseCountInPool(), &idleParent, settings->MaxCountInPool());
  if (preInit) pool.Alloc(settings->PreInitCountInPool());
  return &m_PoolsDic.insert_or_assign(id, std::move(pool)).first->second;
}

Node* KX_UIPoolHandle::LoadTemplate(std::string_view templatePath) {
  return KXResMgr::Instance()->Load<Node>(templatePath);
}

void KX_UIPoolHandleImp::Describe(Fields& fields) { fields("target", target); }

KX_UIPoolHandle& KX_UIPoolHandleImp::poolSet() {
  if (!m_PoolSet) m_PoolSet = std::make_unique<KX_UIPoolHandle>(node());
  return *m_PoolSet;
}
