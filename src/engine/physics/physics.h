#pragma once

#include <vector>

#include "engine/core/world_local.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_group.h"
#include "engine/scene/layers.h"

// Pushes solid bodies apart and reports contacts. There are no forces and no velocities.
//
// A contact is between two activations, an activation being one collider's one time in play. That is
// why switching a collider off and on ends its contacts and begins new ones. Each step reports first the
// contacts that have ended, then those that begin or last, both in the order in which the colliders came
// into play.
class Physics {
 public:
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Forget(Collider& collider);
  void Step();

  // In order of coming into play, with nulls where one has left since the last step.
  const std::vector<Collider*>& Colliders() const { return colliders; }

 private:
  struct Contact {
    struct Side {
      uint64_t activation;
      Ref<Collider> collider;

      bool IsInPlay() const { return collider && collider->activation == activation; }
    };

    Side older;
    Side newer;
    bool ended = false;  // its sides have heard of its end

    bool operator<(const Contact& other) const {
      return older.activation != other.older.activation ? older.activation < other.older.activation
                                                        : newer.activation < other.newer.activation;
    }
  };

  struct Layer {
    ColliderGroup solids;
    ColliderGroup triggers;
  };

  void Gather();
  void PushApart();
  void FindContacts();
  void ReportContacts();
  static void ReportTouch(const Contact::Side& side, const Contact::Side& other, bool isNew);
  static void ReportExit(const Contact::Side& side, const Contact::Side& other);

  std::vector<Collider*> colliders;
  uint64_t lastActivation = 0;
  int64_t stepCount = 0;

  Layer layers[Layers::kMaxCount];
  std::vector<std::pair<Layer*, Layer*>> meetings;  // the occupied layers that meet, each pair once
  std::vector<Contact> contacts;                    // found in this step
  // Those whose sides have heard of their beginning and not yet of their end, for ending them once.
  std::vector<Contact> reported;
  std::vector<Contact> merged;  // room for the next `reported`
};

inline Physics& ThePhysics() { return WorldLocal<Physics>(); }
