/*
 * Sets up a battle in which what monsters do can be measured in plain numbers. The constructor
 * starts a quiet run and gives the hero a large, fixed life; tests then place monsters, strike
 * them and read back the life lost, the kills or the objects in play.
 */
#pragma once

#include "battle/game_test.h"
#include "battle/player/player_controller.h"
#include "battle/pools/object_pool_controller.h"
#include "battle/run/game_playing_data_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "framework/events/game_response.h"

enum MonsterId {
  kGoblin = 1,
  kBee = 3,
  kBull = 4,
  kCyclops = 6,
  kBloater = 7,
  kBloatling = 8,
  kWatcher = 10,
  kHydrant = 11,
  kSnail = 13,
  kPuffball = 14,
  kMonkey = 15,
};

// An unarmed hero who cannot die, at the origin of an empty battle.
class MonsterTest : public GameTest {
 protected:
  static constexpr float kHeroLife = 10000;

  MonsterTest() {
    StartQuietRun();
    Hero().maxlife = Hero().nowlife = kHeroLife;
    // LifeLost compares nowlife with kHeroLife and nothing else, so a dodged hit would go missing
    // from it.
    Hero().dodge = Hero().revert = 0;
  }

  // Free to walk.
  template <class Kind = MonsterBase>
  Kind& Spawn(int id, Vec2 position) {
    MonsterBase& monster = GameTest::Spawn(id, position);
    monster.RemoveLimit();
    // Casting to a reference throws std::bad_cast when the id yields another kind of monster, so a
    // wrong pair fails at the spawn.
    return dynamic_cast<Kind&>(monster);
  }

  template <class Kind = MonsterBase>
  Kind& SpawnStanding(int id, Vec2 position) {
    Kind& monster = Spawn<Kind>(id, position);
    monster.MoveSpeedNow = 0;
    return monster;
  }

  template <class T>
  static std::vector<T*> InPlay() {
    std::vector<T*> found = ObjectPoolController::Instance()->node().GetAllBelow<T>();
    // Inactive objects below the controller are out of play and must not be counted.
    std::erase_if(found, [](const T* object) { return !object->node().IsActive(); });
    return found;
  }

  static void MoveHero(Vec2 position) { Hero().MoveTo(position); }
  static float LifeLost() { return kHeroLife - Hero().nowlife; }
  static int Kills() { return GamePlayingDataController::Instance()->KillValue(); }
  static bool Hit(MonsterBase& monster, float damage) { return monster.OnHurt({.attackValue = damage}); }
  // The damage is exactly the blood left, so one hit is enough whatever the monster has suffered
  // before.
  static bool Kill(MonsterBase& monster) { return Hit(monster, monster.blood); }
  static void KillAll() { GameResponse::Get().Monster_SetDeath(); }
};
