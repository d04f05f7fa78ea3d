#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"

// A pool of components, all copies of one inactive prototype, which is the first child of their parent.
// The last one recycled is the first handed out.
template <class T>
class GObjPool {
 public:
  GObjPool(Node& parent, const T& spawnObj, int num) : parent(&parent), prototype(&Clone(spawnObj, &parent)) {
    prototype->node().name += "prototype";
    prototype->node().SetActive(false);
    Produce(num);
  }
  virtual ~GObjPool() = default;

  // Active; a new copy when the pool has run dry.
  T& GetObj() {
    // One that was recycled between a wipe and the end of that frame is gone by now.
    while (!pool.empty() && !pool.back()) pool.pop_back();
    if (pool.empty()) Produce(1);
    T& obj = *pool.back();
    pool.pop_back();
    obj.node().SetActive(true);
    Expand_Get(obj);
    return obj;
  }

  // Recycling twice is harmless.
  void RecycleObj(T& obj) {
    // What is active cannot be in the pool, which spares nearly every search.
    if (!obj.node().IsActiveSelf() && std::ranges::count(pool, &obj, &Ref<T>::Get)) return;
    obj.node().SetParent(parent.Get());
    obj.node().SetActive(false);
    Expand_RecycleObj(obj);
    pool.push_back(&obj);
  }

  void Produce(int num) {
    for (int i = 0; i < num; ++i) pool.push_back(&Clone(*prototype, parent.Get()));
  }

  // Destroys all below the parent but the prototype, at the end of the frame; those in play too.
  void CleanPool() {
    const std::vector<Node*>& children = parent->Children();
    if (children.size() < 2) return;
    pool.clear();
    for (size_t i = 1; i < children.size(); ++i) children[i]->Destroy();
  }

  T* GetPrototype() const {
    if (!prototype) Log::Warning("无法获得原型，对象池初始化否？");
    return prototype.Get();
  }

 protected:
  virtual void Expand_Get(T&) {}
  virtual void Expand_RecycleObj(T&) {}

 private:
  std::vector<Ref<T>> pool;
  Ref<Node> parent;
  Ref<T> prototype;
};
