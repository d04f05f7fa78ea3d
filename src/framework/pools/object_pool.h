#pragma once

#include <fmt/core.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/scene/node.h"
#include "framework/pools/kx_pool_obj.h"

namespace Game::ObjPool::Core {

// Copies of one template, handed out oldest first. A T that implements KXPoolObj is told when it comes
// and goes, and has its placement reset; plain nodes (ObjectPool) are left as they were.
template <class T>
class KXObjPool {
 public:
  // A maxCount of 0 or less sets no bound.
  KXObjPool(Node& objectTemplate, int increaseCount, Node* idleParent, int maxCount)
      : m_Template(&objectTemplate),
        m_IncreaseCount(std::max(increaseCount, 0)),
        m_MaxCount(std::max(maxCount, 0)),
        m_IdleParent(idleParent) {}

  // Idle and in use.
  int Count() const { return static_cast<int>(m_IdleList.size() + m_UsingList.size()); }

  // Throws when the template has no T.
  void Alloc(int allocCount) {
    if (m_MaxCount > 0) allocCount = std::min(allocCount, m_MaxCount - Count());
    for (int i = 0; i < allocCount; ++i) {
      Node& copy = m_Template->Clone(m_IdleParent.Get());
      copy.SetActive(false);
      m_IdleList.push_back(ItemOf(copy));
    }
  }

  // Null when nothing is idle and the pool may not grow.
  T* Pop() {
    while (!m_IdleList.empty() && !m_IdleList.front()) m_IdleList.pop_front();  // destroyed with their holder
    if (m_IdleList.empty()) Alloc(m_IncreaseCount);
    if (m_IdleList.empty()) return nullptr;

    T& obj = *m_UsingList.emplace_back(m_IdleList.front());
    m_IdleList.pop_front();
    if constexpr (kIsPoolAware) obj.OnSpawn();
    NodeOf(obj).SetActive(true);
    return &obj;
  }

  // False for anything that this pool has not handed out.
  bool Push(T* obj) {
    // Off the list first: an object may try to put itself back when it is deactivated.
    if (!obj || !std::erase_if(m_UsingList, [obj](const Ref<T>& used) { return used.Get() == obj; }))
      return false;

    if constexpr (kIsPoolAware) obj->OnUnspawn();
    Node& node = NodeOf(*obj);
    node.SetActive(false);
    node.SetParent(m_IdleParent.Get(), Node::Keep::Local);
    if constexpr (kIsPoolAware) {
      node.SetLocalPosition(Vec2(0));
      node.SetLocalRotation(0);
      node.SetLocalScale(m_Template->LocalScale());
    }
    m_IdleList.push_back(obj);
    return true;
  }

  // Newest first.
  void PushAll(const std::function<void(T&)>& onBeforePush = {}) {
    const std::vector<Ref<T>> inUse(m_UsingList.rbegin(), m_UsingList.rend());
    for (const Ref<T>& obj : inUse) {
      if (obj && onBeforePush) onBeforePush(*obj);
      Push(obj.Get());
    }
    std::erase(m_UsingList, nullptr);
  }

  // Destroys every object at once, those in use too.
  void Clear(bool deleteHolderObject) {
    std::deque<Ref<T>> doomed = std::exchange(m_IdleList, {});
    doomed.insert(doomed.end(), m_UsingList.begin(), m_UsingList.end());
    m_UsingList.clear();
    for (const Ref<T>& obj : doomed) {
      if (obj) NodeOf(*obj).DestroyNow();
    }
    if (deleteHolderObject && m_IdleParent) m_IdleParent->DestroyNow();
  }

 private:
  static constexpr bool kIsPoolAware = std::is_base_of_v<KXPoolObj, T>;

  static Node& NodeOf(Node& obj) { return obj; }
  static Node& NodeOf(const KXPoolObj& obj) { return obj.AttachedObject(); }

  static T* ItemOf(Node& copy) {
    if constexpr (kIsPoolAware) {
      if (T* obj = copy.Get<T>()) return obj;
      throw std::runtime_error(fmt::format("ObjectPool<{0}> : Alloc() : T is null! T = {0}", ClassName<T>()));
    } else {
      return &copy;
    }
  }

  Ref<Node> m_Template;
  int m_IncreaseCount;
  int m_MaxCount;
  Ref<Node> m_IdleParent;
  std::deque<Ref<T>> m_IdleList;
  std::vector<Ref<T>> m_UsingList;
};

using ObjectPool = KXObjPool<Node>;

}  // namespace Game::ObjPool::Core
