/*
 * Looks up the hero, monsters and named nodes in the live game on each call and keeps nothing in
 * between. A target splits at its first dot into a class name and a path of fields; FindTarget
 * follows the path from components of that class to a node, and LocateTarget turns the node into a
 * point to tap.
 */
#include "playtest/session/lookups.h"

#include "battle/boxes/break_able_item.h"
#include "battle/player/player_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_queries.h"
#include "playtest/session/playtest_error.h"

namespace {

// A component stands for its node and a node for itself. Anything else, null included, gives null.
const Node* NodeOf(const Object* object) {
  const auto* component = dynamic_cast<const Component*>(object);
  return component ? &component->node() : dynamic_cast<const Node*>(object);
}

// The corners are clamped before the middle is taken, so the point lies on the part in view: on a
// screen 540 wide, an area from 500 to 700 gives 520, not 600.
Vec2 MiddleOfPartOnScreen(const Rect& area) {
  const auto onScreen = [](Vec2 point) {
    return Vec2(std::clamp(point.x, 0.0f, ScreenSize().x), std::clamp(point.y, 0.0f, ScreenSize().y));
  };
  return Rect{onScreen(area.min), onScreen(area.max)}.Center();
}

}  // namespace

PlayerController& Hero() { return *PlayerController::APlayerController(); }

bool IsLivingMonster(const MonsterBase& monster) {
  return !monster.isDeath && !dynamic_cast<const BreakAbleItem*>(&monster);
}

int CountLivingMonsters() {
  int count = 0;
  for (const MonsterBase* monster : MonsterSpawn::Instance()->AllMonsterDict)
    count += IsLivingMonster(*monster);
  return count;
}

const Node* FindTarget(std::string_view target) {
  // Without a dot, find gives npos and the whole target is the class name. Otherwise the path
  // keeps its leading dot, as in ".chooseButtonList[0]".
  const std::string_view className = target.substr(0, target.find('.'));
  const std::string_view path = target.substr(className.size());
  const Node* found = nullptr;
  for (Node* root : TheScene().Roots()) {
    for (Component* component : root->GetAllBelow<Component>()) {
      if (component->ClassName() != className) continue;
      const Node* node = NodeOf(FollowFields(*component, path));
      if (node && IsVisible(*node)) return node;
      // The first hidden match is kept while the search goes on for a visible one. It lets
      // LocateTarget tell "is not visible" from "was not found".
      found = found ? found : node;
    }
  }
  return found;
}

Vec2 LocateTarget(std::string_view target) {
  const Node* node = FindTarget(target);
  if (node && IsVisible(*node)) return MiddleOfPartOnScreen(*ScreenRectOf(*node));
  throw PlaytestError(fmt::format("{} {}", target, node ? "is not visible" : "was not found"));
}
