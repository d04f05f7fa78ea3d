#include "engine/physics/physics.h"

#include <algorithm>
#include <iterator>

#include "engine/core/errors.h"
#include "engine/core/world_local.h"
#include "engine/physics/queries.h"
#include "engine/scene/node.h"

using Member = ColliderGroup::Member;

void Physics::Add(Collider& collider) {
  collider.activation = ++lastActivation;
  collider.listIndex = static_cast<int>(colliders.size());
  colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  colliders[collider.listIndex] = nullptr;
  collider.activation = 0;
}

// A destroyed collider cannot be shown to anyone in the next step, so its contacts end here. A callback
// may destroy it in the middle of a step, after some of its contacts have ended or begun already.
void Physics::Forget(Collider& collider) {
  if (collider.touchedInStep < stepCount - 1) return;
  for (size_t i = 0; i < reported.size(); ++i) {
    const bool isOlder = reported[i].older.collider == &collider;
    if (reported[i].ended || (!isOlder && reported[i].newer.collider != &collider)) continue;
    reported[i].ended = true;
    const Contact contact = reported[i];
    isOlder ? ReportExit(contact.newer, contact.older) : ReportExit(contact.older, contact.newer);
  }
}

void Physics::Step() {
  ++stepCount;
  Gather();
  PushApart();
  FindContacts();
  ReportContacts();
}

void Physics::Gather() {
  for (Layer& layer : layers) {
    layer.solids.Clear();
    layer.triggers.Clear();
  }

  std::erase(colliders, nullptr);
  uint32_t occupied = 0;
  // The colliders lie scattered in memory, so each, and then its node, is fetched a few steps ahead.
  constexpr size_t kAhead = 8;
  for (size_t index = 0; index < colliders.size(); ++index) {
    if (index + kAhead < colliders.size()) __builtin_prefetch(colliders[index + kAhead]);
    if (index + kAhead / 2 < colliders.size()) colliders[index + kAhead / 2]->node().Prefetch();
    Collider* collider = colliders[index];
    collider->listIndex = static_cast<int>(index);
    const Shape shape = collider->WorldShape();
    if (!std::isfinite(shape.center.x + shape.center.y)) continue;

    const Body* body = collider->body.Get();
    const float inverseMass = body && body->IsInPlay() && body->mass > 0 ? 1 / body->mass : 0;
    Layer& layer = layers[collider->node().layer];
    (collider->isTrigger ? layer.triggers : layer.solids)
        .Add({shape, collider, collider->activation, inverseMass, shape.center});
    occupied |= 1u << collider->node().layer;
  }

  meetings.clear();
  for (int a = 0; a < Layers::kMaxCount; ++a) {
    if (!LayerMask{occupied}.Has(a)) continue;
    const LayerMask met{TheLayers().MetBy(a).bits & occupied};
    for (int b = a; b < Layers::kMaxCount; ++b) {
      if (met.Has(b)) meetings.emplace_back(&layers[a], &layers[b]);
    }
  }
}

// Triggers keep the places that they were gathered at: a push shows in them one step later.
void Physics::PushApart() {
  for (const auto& [a, b] : meetings) {
    if (a == b) a->solids.PushApart();
  }
  // Last, so that the player and the walls have the final word.
  for (const auto& [a, b] : meetings) {
    if (a != b) a->solids.PushApartFrom(b->solids);
  }
  for (Layer& layer : layers) layer.solids.MovePushedNodes();
}

void Physics::FindContacts() {
  contacts.clear();

  const auto test = [this](const Member& a, const Member& b) {
    if (!Separation(a.shape, b.shape) || &a.collider->node() == &b.collider->node()) return;
    Contact contact{{a.activation, a.collider}, {b.activation, b.collider}};
    if (a.activation > b.activation) std::swap(contact.older, contact.newer);
    contacts.push_back(contact);
  };
  for (const auto& [a, b] : meetings) {
    a->triggers.ForEachPairWith(b->triggers, test);
    a->triggers.ForEachPairWith(b->solids, test);
    if (a != b) a->solids.ForEachPairWith(b->triggers, test);
  }
  std::sort(contacts.begin(), contacts.end());
}

// A contact is marked as ended before its sides hear of it, and a new one is listed before they hear of
// it, so that a collider which a callback destroys ends each of its contacts exactly once.
void Physics::ReportContacts() {
  // Both lists are sorted, so each is walked alongside the other.
  size_t found = 0;
  for (size_t i = 0; i < reported.size(); ++i) {
    while (found < contacts.size() && contacts[found] < reported[i]) ++found;
    const bool lasts = found < contacts.size() && !(reported[i] < contacts[found]);
    if (reported[i].ended || lasts) continue;
    reported[i].ended = true;
    const Contact contact = reported[i];
    ReportExit(contact.older, contact.newer);
    ReportExit(contact.newer, contact.older);
  }

  // A contact that an earlier callback ended before anyone heard of it is forgotten, exit and all.
  const size_t lasting = reported.size();
  size_t known = 0;
  for (const Contact& contact : contacts) {
    while (known < lasting && reported[known] < contact) ++known;
    const bool isNew = known == lasting || contact < reported[known];
    if (isNew ? !(contact.older.IsInPlay() && contact.newer.IsInPlay()) : reported[known].ended) continue;
    for (const Contact::Side* side : {&contact.older, &contact.newer}) {
      if (side->collider) side->collider->touchedInStep = stepCount;
    }
    if (isNew) reported.push_back(contact);
    ReportTouch(contact.older, contact.newer, isNew);
    ReportTouch(contact.newer, contact.older, isNew);
  }
  // Into a list kept from step to step, since merging in place takes a new buffer each time.
  merged.clear();
  std::merge(reported.begin(), reported.begin() + lasting, reported.begin() + lasting, reported.end(),
             std::back_inserter(merged));
  std::erase_if(merged, [](const Contact& contact) { return contact.ended; });
  reported.swap(merged);
}

// Most nodes hear nothing of a lasting contact, so a visit that finds no component to call marks the node,
// and the next ones pass it over.
void Physics::ReportTouch(const Contact::Side& side, const Contact::Side& other, bool isNew) {
  if (!side.IsInPlay() || !other.IsInPlay()) return;
  Node& node = side.collider->node();
  if (!isNew && !node.hot.mayHearStays) return;
  bool called = false;
  node.VisitComponents([&](Component& component) {
    if (!side.IsInPlay() || !other.IsInPlay()) return false;
    if (isNew) {
      Guarded([&] { component.TriggerEntered(*other.collider); });
    } else if (component.Uses(Component::kTriggerStayed)) {
      called = true;
      Guarded([&] { component.TriggerStayed(*other.collider); });
    }
    return true;
  });
  if (!isNew && !called) node.hot.mayHearStays = false;
}

void Physics::ReportExit(const Contact::Side& side, const Contact::Side& other) {
  if (!side.IsInPlay()) return;
  side.collider->node().VisitComponents([&](Component& component) {
    if (!side.IsInPlay() || !other.collider) return false;
    Guarded([&] { component.TriggerExited(*other.collider); });
    return true;
  });
}

void OverlapCircle(Vec2 center, float radius, std::vector<Collider*>& found, LayerMask layers) {
  found.clear();
  const Shape circle = Shape::Circle(center, radius);
  for (Collider* collider : ThePhysics().Colliders()) {
    if (collider && layers.Has(collider->node().layer) && Separation(circle, collider->WorldShape())) {
      found.push_back(collider);
    }
  }
}
