#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/prefetch.h"
#include "engine/scene/component.h"

// A named place in the scene, with its transform, its children and its components. The scene owns all
// nodes; a destroyed one's memory lasts to the end of the frame, so raw pointers are safe until then.
class Node final : public Object {
 public:
  // An empty, active node; a root when there is no parent.
  static Node& Create(std::string name, Node* parent = nullptr);

  // Copies a live node or a template, keeping its local transform. Described fields are copied, and
  // references into the copied tree are pointed at the copy.
  Node& Clone(Node* newParent = nullptr) const;
  static Component& CloneComponent(const Component& original, Node* parent);

  // At the end of the frame.
  void Destroy();
  void DestroyNow();
  // Keeps the node's whole tree when another scene is loaded.
  void MakePersistent();

  int layer = 0;  // see scene/layers.h

  bool IsActiveSelf() const { return hot.activeSelf; }
  // Active itself, like all its ancestors, and in the scene (a template is not).
  bool IsActive() const { return hot.active; }
  void SetActive(bool value);

  // Hierarchy

  enum class Keep { World, Local };

  Node* Parent() const { return hot.parent; }
  Node& Root();
  const std::vector<Node*>& Children() const { return hot.children; }
  void SetParent(Node* newParent, Keep keep = Keep::World);
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  // Clamped to the places there are.
  void SetSiblingIndex(int index);
  // Follows names separated by '/'; "." is the node itself and ".." its parent.
  Node* Find(std::string_view path);
  std::string Path() const;

  // Transform

  Vec2 LocalPosition() const { return hot.localPosition; }
  float LocalRotation() const { return localRotation; }
  Vec2 LocalScale() const { return hot.localScale; }
  void SetLocalPosition(Vec2 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  void Move(Vec2 offset) { SetPosition(Position() + offset); }
  float Rotation() const { return AngleOf(Right()); }
  void SetRotation(float degrees) { SetRight(DirectionAt(degrees)); }
  // The direction of the x axis in the world, whatever the node's own scale.
  Vec2 Right() const;
  // A zero direction changes nothing.
  void SetRight(Vec2 direction);
  Vec2 Up() const { return Perpendicular(Right()); }
  // Never negative.
  Vec2 WorldScale() const { return {Length(ToWorld().x), Length(ToWorld().y)}; }

  // Worked out when read, so moving a node touches none of its children. A read walks up to the root, and
  // writes, only when some transform has changed since this one was last read. So another thread may
  // read only what the main thread has read since the last change: the renderer reads each drawable's
  // node before its workers draw.
  const Affine& ToWorld() const { return hot.checkedAt == transformChanges ? hot.toWorld : CheckToWorld(); }
  // Fetches into the cache the node's layer and its hot block, which hold what reading and moving the
  // transform read: for walks through many scattered nodes, a few steps ahead.
  void Prefetch() const {
    __builtin_prefetch(&layer);
    PrefetchBytes(&hot, sizeof(hot));
  }

  // Components. T may also be an interface.

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(MakeComponent<T>));
  }
  Component& Add(ComponentFactory factory);

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  // These three begin at the node itself and include inactive nodes.
  template <class T>
  T* GetAbove() const {
    T* match = Get<T>();
    return match || !hot.parent ? match : hot.parent->GetAbove<T>();
  }

  template <class T>
  T* GetBelow() const {
    T* match = Get<T>();
    for (size_t i = 0; !match && i < hot.children.size(); ++i) match = hot.children[i]->GetBelow<T>();
    return match;
  }

  template <class T>
  std::vector<T*> GetAllBelow() {
    std::vector<T*> matches;
    ForEachBelow([&](Node& node) {
      for (const auto& component : node.components) {
        if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
      }
    });
    return matches;
  }

  // Parents before children. The visitor must not change the hierarchy.
  template <class Visitor>
  void ForEachBelow(Visitor&& visit) {
    visit(*this);
    for (Node* child : hot.children) child->ForEachBelow(visit);
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Calls `visit(component)` for each component for as long as it answers true. One that a call removes
  // does not make the next miss its turn, and one that a call adds has a turn too.
  template <class Visitor>
  void VisitComponents(Visitor&& visit) const {
    for (size_t i = 0; i < components.size();) {
      const Component* visited = components[i].get();
      if (!visit(*components[i])) return;
      if (i < components.size() && components[i].get() == visited) ++i;
    }
  }

 private:
  friend class Component;
  friend class Physics;
  friend class Scene;
  friend class TemplateBuilder;

  Node() = default;

  // A node outside the scene, where no hook runs.
  static Node& CreateDetached(std::string name, Node* parent);
  Node& CloneDetached() const;
  Component& AddSilently(ComponentFactory factory);

  std::vector<Node*>& Siblings() const;
  void Attach(Node* newParent);
  void Detach();
  void NotifyReparented();
  // Answers whether anything changed.
  bool RefreshActive();
  void ReconcileComponents();

  void ChangeLocal() {
    hot.localChanged = true;
    ++transformChanges;
  }
  const Affine& CheckToWorld() const;
  void RefreshToWorld(const Affine* above) const;

  // What the walks through many scattered nodes read of most of them: the transform, the links and the
  // flags. Kept in one block that Prefetch fetches whole.
  struct Hot {
    // Set when the local transform or the parent changes, until the world transform is worked out again.
    mutable bool localChanged = true;
    bool activeSelf = true;
    bool active = false;
    bool isSceneRoot = false;
    bool persistent = false;
    bool dying = false;
    // False once a visit of the components has found none that hears of lasting trigger contacts, until
    // one is added: a component that ignores that hook never takes it up again.
    bool mayHearStays = true;
    // How often the world transform has been worked out, and the parent's count when it last was: a
    // child whose count of the parent is behind works its own out again. 32 bits would take years of
    // play to run out.
    mutable uint32_t refreshes = 0;
    mutable uint32_t parentRefreshesSeen = 0;
    // The count of changes to any node's transform when this one was last read.
    mutable uint64_t checkedAt = 0;
    Node* parent = nullptr;
    mutable Affine toWorld;
    Vec2 localPosition{0};
    Vec2 localScale{1};
    Vec2 localRight{1, 0};  // of localRotation, so that moving needs no trigonometry
    std::vector<Node*> children;
  };
  static_assert(sizeof(Hot) <= 2 * kCacheLineBytes, "a walk fetches two lines of each node");

  // The count of changes to any node's transform. It only grows, and the transforms only change on the
  // main thread, so it need not end with the world.
  static inline uint64_t transformChanges = 1;
  Hot hot;
  float localRotation = 0;  // read only where it changes, which few nodes do in a frame
  int sceneIndex = 0;
  std::vector<std::unique_ptr<Component>> components;

 public:
  std::string name;
  std::string tag;
};

// Copies the component's node and returns the same component of the copy.
template <class T>
T& Clone(const T& original, Node* parent = nullptr) {
  return static_cast<T&>(Node::CloneComponent(original, parent));
}
