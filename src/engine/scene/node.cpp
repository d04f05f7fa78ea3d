/*
 * Builds, copies, moves and destroys the nodes of the scene's tree. New and copied nodes start
 * detached, outside the roots, so that they can be filled before any hook runs; SetParent then
 * puts them in place. Changes to activity or parent first settle the active flags of the whole
 * subtree in RefreshActive, and only then does ReconcileComponents run the hooks, which therefore
 * see a consistent tree.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/core/errors.h"
#include "engine/scene/scene.h"

Node& Node::CreateDetached(std::string name, Node* parent) {
  auto& nodes = TheScene().nodes;
  Node& node = *nodes.emplace_back(new Node);
  node.sceneIndex = static_cast<int>(nodes.size()) - 1;
  node.name = std::move(name);
  if (parent) node.Attach(parent);
  return node;
}

Node& Node::Create(std::string name, Node* parent) {
  Node& node = CreateDetached(std::move(name), nullptr);
  node.SetParent(parent, Keep::Local);
  return node;
}

Node& Node::Clone(Node* newParent) const {
  Node& copy = CloneDetached();
  copy.SetParent(newParent, Keep::Local);
  return copy;
}

Node& Node::CloneDetached() const {
  Twins twins;
  std::vector<std::pair<Component*, Component*>> copiedComponents;

  const auto copyTree = [&](const auto& recurse, const Node& original, Node* copyParent) -> Node& {
    Node& copy = CreateDetached(original.name, copyParent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.hot.activeSelf = original.hot.activeSelf;
    copy.hot.localPosition = original.hot.localPosition;
    copy.hot.localScale = original.hot.localScale;
    copy.localRotation = original.localRotation;
    copy.hot.localRight = original.hot.localRight;
    twins.emplace_back(&original, &copy);

    for (const auto& component : original.components) {
      Component& twin = copy.AddSilently(component->factory);
      twin.enabled = component->enabled;
      twins.emplace_back(component.get(), &twin);
      copiedComponents.emplace_back(component.get(), &twin);
    }
    for (const Node* child : original.hot.children) recurse(recurse, *child, &copy);
    return copy;
  };
  Node& root = copyTree(copyTree, *this, nullptr);

  // Fields are copied in a second pass, once every node and component has its twin: a reference
  // may point to something that comes later in the tree.
  Fields from, to;
  for (const auto& [original, twin] : copiedComponents) {
    from.list.clear();
    to.list.clear();
    original->Describe(from);
    twin->Describe(to);
    to.CopyFrom(from, twins);
  }
  return root;
}

// Found before any hook of the copy runs, since those may add and remove components.
Component& Node::CloneComponent(const Component& original, Node* parent) {
  const auto& siblings = original.node().components;
  // The copy adds its components in the same order, so the index finds the twin.
  const auto index =
      std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get) - siblings.begin();
  Node& copy = original.node().CloneDetached();
  Component& twin = *copy.components.at(index);
  copy.SetParent(parent, Keep::Local);
  return twin;
}

void Node::Destroy() { TheScene().doomedNodes.push_back(this); }

void Node::DestroyNow() {
  if (std::exchange(hot.dying, true)) return;
  RefreshActive();
  ReconcileComponents();

  // Every Destroyed hook still finds the whole tree in place.
  for (Component* component : GetAllBelow<Component>()) component->Finish();
  // A Destroyed hook may have destroyed an ancestor, and that call has then already released this
  // node with the rest of the tree.
  if (IsGone()) return;
  Detach();
  ForEachBelow([](Node& node) {
    node.hot.dying = true;
    node.Expire();
    for (const auto& component : node.components) {
      component->dying = true;
      component->Expire();
    }
    TheScene().Release(node);
  });
}

void Node::MakePersistent() { Root().hot.persistent = true; }

void Node::SetActive(bool value) {
  if (hot.activeSelf == value) return;
  hot.activeSelf = value;
  if (RefreshActive()) ReconcileComponents();
}

bool Node::RefreshActive() {
  // A detached node has neither a parent nor a place among the roots, so it and everything below
  // it stay inactive.
  const bool wanted = hot.activeSelf && !hot.dying && (hot.parent ? hot.parent->hot.active : hot.isSceneRoot);
  if (hot.active == wanted) return false;
  hot.active = wanted;
  for (Node* child : hot.children) child->RefreshActive();
  return true;
}

// Parents first. The components are listed beforehand because their hooks may change the tree.
void Node::ReconcileComponents() {
  // The stack is shared with nested calls. If this call lists three components at 0 to 2 and a
  // hook sets off another call for two, that one uses 3 and 4 and shrinks the stack back to three.
  // Access is by index because a nested push may move the storage.
  std::vector<Component*>& stack = TheScene().toReconcile;
  const size_t first = stack.size();
  ForEachBelow([&](Node& node) {
    for (const auto& component : node.components) stack.push_back(component.get());
  });
  for (size_t i = first, end = stack.size(); i < end; ++i) stack[i]->Reconcile();
  stack.resize(first);
}

Component& Node::AddSilently(ComponentFactory factory) {
  Component& component = *components.emplace_back(factory());
  component.owner = this;
  // The new component may listen to lasting contacts, so an earlier finding that none does no
  // longer holds.
  hot.mayHearStays = true;
  component.factory = factory;
  return component;
}

Component& Node::Add(ComponentFactory factory) {
  if (IsGone()) ThrowAbsentReference();
  Component& component = AddSilently(factory);
  component.Reconcile();
  return component;
}

Node& Node::Root() { return hot.parent ? hot.parent->Root() : *this; }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (hot.parent && hot.parent->IsWithin(ancestor));
}

void Node::SetParent(Node* newParent, Keep keep) {
  // A detached node also has a null parent, so null alone does not mean that it is already a root;
  // it must go on to be attached.
  if (newParent == hot.parent && (hot.parent || hot.isSceneRoot)) return;
  if (IsGone() || (newParent && newParent->IsGone())) ThrowAbsentReference();
  if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot go below itself");

  const Vec2 position = Position(), right = Right();
  // Multiplied by hand because the node's own WorldScale is made of lengths and would lose the
  // sign of a mirrored node. A local scale of 2 below a scale of 3 gives 6, which below a new
  // parent of scale 2 becomes a local 3.
  const Vec2 scale = hot.parent ? hot.localScale * hot.parent->WorldScale() : hot.localScale;
  Detach();
  Attach(newParent);
  if (keep == Keep::World) {
    SetPosition(position);
    SetRight(right);
    const Vec2 inherited = hot.parent ? hot.parent->WorldScale() : Vec2(1);
    // An inherited scale of zero cannot be divided by, so the local scale then stays as it was.
    if (inherited.x > 0 && inherited.y > 0) SetLocalScale(scale / inherited);
  }

  // Comes before the activity is refreshed, so Reparented runs ahead of any Created, Enabled or
  // Disabled that the move causes.
  NotifyReparented();
  if (RefreshActive()) ReconcileComponents();
}

void Node::NotifyReparented() {
  VisitComponents([](Component& component) {
    Guarded([&] { component.Reparented(); });
    return true;
  });
  // Goes by index and reads the size each time, since a hook may add children and move the
  // vector's storage.
  for (size_t i = 0; i < hot.children.size(); ++i) hot.children[i]->NotifyReparented();
}

std::vector<Node*>& Node::Siblings() const {
  return hot.parent ? hot.parent->hot.children : TheScene().roots;
}

void Node::Attach(Node* newParent) {
  hot.parent = newParent;
  hot.isSceneRoot = !hot.parent;
  // Siblings reads the parent, so the parent has to be set first. The node becomes the last of its
  // siblings.
  Siblings().push_back(this);
  ChangeLocal();
}

void Node::Detach() {
  // A detached node is in no list, yet Siblings would answer with the roots, and erasing the end
  // iterator is undefined.
  if (!hot.parent && !hot.isSceneRoot) return;
  std::vector<Node*>& siblings = Siblings();
  siblings.erase(std::ranges::find(siblings, this));
  hot.parent = nullptr;
  hot.isSceneRoot = false;
}

int Node::SiblingIndex() const {
  if (!hot.parent && !hot.isSceneRoot) return 0;
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
  if (!hot.parent && !hot.isSceneRoot) return;
  std::vector<Node*>& siblings = Siblings();
  siblings.erase(siblings.begin() + SiblingIndex());
  // The node is already out, so the clamp uses the reduced size: with four siblings, index 9
  // becomes 3, the last place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Node* Node::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);

  Node* next = nullptr;
  if (step == ".") {
    next = this;
  } else if (step == "..") {
    next = hot.parent;
  } else if (const auto child = std::ranges::find(hot.children, step, &Node::name);
             child != hot.children.end()) {
    next = *child;
  }
  // Without a slash this step was the last. "a/b" finds child "a" and asks it for "b"; a step that
  // leads nowhere ends the walk with null.
  return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

std::string Node::Path() const { return hot.parent ? hot.parent->Path() + "/" + name : name; }
