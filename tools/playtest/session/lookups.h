// Finding things in the running game.
#pragma once

#include <string_view>

#include "engine/scene/scene.h"

class MonsterBase;
class PlayerController;

PlayerController& Hero();
// Alive, and no crate.
bool IsLivingMonster(const MonsterBase& monster);
int CountLivingMonsters();

// A target such as "Panel_BuffChoose.chooseButtonList[0]", preferring one that is visible; null when there
// is no such thing.
const Node* FindTarget(std::string_view target);
// Where to tap a target such as "Panel_BuffChoose.chooseButtonList[0]", in pixels from the bottom left.
// Throws a PlaytestError when there is no such thing, or it is not visible.
Vec2 LocateTarget(std::string_view target);

template <class Visitor>
void ForEachActiveNode(Visitor&& visit, const std::vector<Node*>& nodes = TheScene().Roots()) {
  for (Node* node : nodes) {
    if (!node->IsActive()) continue;
    visit(*node);
    ForEachActiveNode(visit, node->Children());
  }
}
