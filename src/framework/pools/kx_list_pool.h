// Pools of plain objects, for scratch collections that should keep their memory:
//
//   std::vector<Canvas*>& canvases = KXListPool<Canvas*>::Pop();
//   ...
//   KXListPool<Canvas*>::Push(canvases);
#pragma once

#include <deque>
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world_local.h"

namespace Game {

// A stack of idle objects. It owns all that it makes, and lends them out.
template <class T>
class KXObjPool {
 public:
  using Action = std::function<void(T&)>;

  KXObjPool(Action onPop, Action onPush) : m_OnPop(std::move(onPop)), m_OnPush(std::move(onPush)) {}

  T& Pop() {
    if (m_ObjStack.empty()) m_ObjStack.push_back(&made.emplace_back());
    T& obj = *m_ObjStack.back();
    m_ObjStack.pop_back();
    if (m_OnPop) m_OnPop(obj);
    return obj;
  }

  // Push each object once: only an immediate repeat is noticed.
  void Push(T* obj) {
    if (!obj) return;
    if (!m_ObjStack.empty() && m_ObjStack.back() == obj) {
      return Log::Error("CSObjectPool error. Trying to push object that is already in the pool, obj = {0}",
                        ClassName<T>());
    }
    if (m_OnPush) m_OnPush(*obj);
    m_ObjStack.push_back(obj);
  }

 private:
  std::deque<T> made;
  std::vector<T*> m_ObjStack;
  Action m_OnPop;
  Action m_OnPush;
};

}  // namespace Game

// The world's pool of one kind of collection; they come out empty.
template <class Collection>
class CollectionPool {
 public:
  static Collection& Pop() { return WorldLocal<CollectionPool>().m_Pools.Pop(); }
  static void Push(Collection& collection) { WorldLocal<CollectionPool>().m_Pools.Push(&collection); }

 private:
  Game::KXObjPool<Collection> m_Pools{nullptr, [](Collection& collection) { collection.clear(); }};
};

template <class T>
using KXListPool = CollectionPool<std::vector<T>>;
template <class T>
using HashSetPool = CollectionPool<std::unordered_set<T>>;
