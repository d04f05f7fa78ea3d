#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/physics/shape.h"

class MonsterBase;
class Node;

// Something not to touch, taken to keep its velocity.
struct Threat {
  Shape shape;
  Vec2 velocity{0};
  float weight = 1;  // against an ordinary monster
};

// Something worth walking to.
struct Prize {
  Vec2 position{0};
  float worth = 1;  // against an orb
};

// What a player can read off the screen, and nothing beyond it. Speeds are judged from one look to the next.
class Surroundings {
 public:
  void Look();

  Vec2 hero{0};  // the middle of the body
  float heroSpeed = 0;
  Rect playArea;
  std::vector<Threat> threats;
  std::vector<Prize> prizes;
  std::optional<Vec2> quarry;  // the boss, or else the nearest monster

 private:
  void LookAtMonsters();
  void NoteMonster(const MonsterBase& monster, Vec2 velocity);
  void NoteAttack(const Node& node);
  void NotePickup(const Node& node);

  Rect view;
  std::map<int, Vec2> lastSeenAt;  // by the monster's identity
  double lastLookTime = 0;
};
