#pragma once

#include <vector>

#include "engine/scene/node.h"

// The copies of one kind of bullet or thrown object: a list for each of the kind's templates, of which
// only the first hands any out and grows. They are made inactive and never destroyed.
template <class T>
class ProjectilePool {
 public:
  explicit ProjectilePool(Node& parent) : parent(&parent) {}

  void AddList(const T& source, int count) { Fill(lists.emplace_back(), source, count); }

  // The first free copy. When all are in use, `count` more of `refill` are made. Null without a list.
  T* TakeFree(const T* refill, int count) {
    if (lists.empty()) return nullptr;
    List& list = lists.front();
    for (const Ref<T>& copy : list) {
      if (copy->IsFree()) return copy.Get();
    }
    if (!refill || count <= 0) return nullptr;
    Fill(list, *refill, count);
    return list.back().Get();
  }

  template <class Visitor>
  void ForEach(Visitor&& visit) const {
    for (const List& list : lists) {
      for (const Ref<T>& copy : list) visit(*copy);
    }
  }

 private:
  using List = std::vector<Ref<T>>;

  void Fill(List& list, const T& source, int count) {
    for (int i = 0; i < count; ++i) {
      T& copy = Clone(source, parent.Get());
      copy.node().SetActive(false);
      copy.Init();
      list.push_back(&copy);
    }
  }

  Ref<Node> parent;
  std::vector<List> lists;
};
