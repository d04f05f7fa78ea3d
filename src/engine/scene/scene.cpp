#include "engine/scene/scene.h"

#include "engine/assets/resources.h"
#include "engine/core/errors.h"

void Scene::Load(std::string_view templatePath) {
  const Node* source = LoadResource<Node>(templatePath);
  if (!source) throw FatalError("The scene " + std::string(templatePath) + " is missing from the assets");

  for (Node* root : std::vector(roots)) {
    if (!root->hot.persistent) root->DestroyNow();
  }

  // All roots are in place before the first hook runs, so that they can find each other.
  Node& holder = source->CloneDetached();
  const std::vector<Node*> newRoots = holder.hot.children;
  for (Node* root : newRoots) {
    root->Detach();
    root->Attach(nullptr);
    root->RefreshActive();
  }
  holder.DestroyNow();
  for (Node* root : newRoots) root->ReconcileComponents();
}

void Scene::EnterPlay(Component& component) {
  if (!component.started) return unstarted.push_back(&component);
  for (int hook = 0; hook < Component::kTickHooks; ++hook) {
    if (component.Uses(static_cast<Component::Hook>(hook)))
      Join(component, static_cast<Component::Hook>(hook));
  }
}

void Scene::Join(Component& component, Component::Hook hook) {
  std::vector<Component*>& list = ticking[hook];
  const bool isPassing = passesUnderWay & 1u << hook;
  if (!isPassing && gaps[hook] * 2 > list.size()) Sweep(hook, false);
  component.tickIndex[hook] = static_cast<int>(list.size());
  list.push_back(&component);
}

void Scene::LeavePlay(Component& component) {
  for (int hook = 0; hook < Component::kTickHooks; ++hook) {
    const int index = std::exchange(component.tickIndex[hook], -1);
    if (index < 0) continue;
    ticking[hook][index] = nullptr;
    ++gaps[hook];
  }
}

void Scene::RunStarted() {
  // The list may grow meanwhile.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    if (!component || !component->inPlay || component->started) continue;
    component->started = true;
    EnterPlay(*component);
    Guarded([component] { component->Started(); });
  }
  unstarted.clear();
}

// A switch rather than a table of member pointers: g++ 12 at -O1 with the sanitizers calls the wrong
// virtual through a constant table of them.
void Scene::Call(Component& component, Component::Hook hook) {
  switch (hook) {
    case Component::kFrame:
      return component.Frame();
    case Component::kLateFrame:
      return component.LateFrame();
    case Component::kGui:
      return component.Gui();
    case Component::kTriggerStayed:
      break;
  }
}

void Scene::Tick(Component::Hook hook) {
  const unsigned outer = std::exchange(passesUnderWay, passesUnderWay | 1u << hook);
  Sweep(hook, true);
  passesUnderWay = outer;
}

// Closes the gaps, and with `calls` calls each component that was listed as the pass began. What enters
// play meanwhile waits for the next pass.
void Scene::Sweep(Component::Hook hook, bool calls) {
  std::vector<Component*>& list = ticking[hook];
  size_t kept = 0;
  // Components and their nodes lie scattered in memory, so each is fetched a few calls ahead, and what
  // its hook reads of them a few calls after that.
  constexpr size_t kAhead = 8;
  for (size_t i = 0, due = calls ? list.size() : 0; i < list.size(); ++i) {
    if (i + kAhead < due && list[i + kAhead]) __builtin_prefetch(list[i + kAhead]);
    if (i + kAhead / 2 < due && list[i + kAhead / 2]) list[i + kAhead / 2]->FetchForPass();
    if (i < due && list[i] && list[i]->Uses(hook)) Guarded([&] { Call(*list[i], hook); });
    Component* component = std::exchange(list[i], nullptr);
    if (!component) {
      --gaps[hook];
      continue;
    }
    const bool uses = component->Uses(hook);
    component->tickIndex[hook] = uses ? static_cast<int>(kept) : -1;
    if (uses) list[kept++] = component;
  }
  list.resize(kept);
}

void Scene::DestroyDoomed() {
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) component->DestroyNow();
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
      if (node) node->DestroyNow();
    }
  }
  remains.clear();
}

void Scene::Release(Node& node) {
  const int index = node.sceneIndex;
  std::swap(nodes[index], nodes.back());
  nodes[index]->sceneIndex = index;
  remains.push_back(std::move(nodes.back()));
  nodes.pop_back();
}

std::vector<Ref<Component>> Scene::CreatedComponents() const {
  std::vector<Ref<Component>> created;
  for (Node* root : roots) {
    for (Component* component : root->GetAllBelow<Component>()) {
      if (component->nodeInPlay) created.push_back(component);
    }
  }
  return created;
}

void Scene::NotifyPaused(bool paused) {
  for (const Ref<Component>& component : CreatedComponents()) {
    if (component) Guarded([&] { component->AppPaused(paused); });
  }
}

void Scene::NotifyQuitting() {
  for (const Ref<Component>& component : CreatedComponents()) {
    if (component) Guarded([&] { component->AppQuitting(); });
  }
}

void Scene::DestroyAll() {
  // Everything leaves play first, while the managers that it reports to are still there.
  for (Node* root : std::vector(roots)) root->SetActive(false);
  while (!roots.empty()) roots.back()->DestroyNow();
  DestroyDoomed();
  nodes.clear();
}
