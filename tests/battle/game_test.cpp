/*
 * Drives the real game for the battle tests: boots it, starts, continues and leaves runs, places
 * monsters and taps widgets. The constructor boots to the menu, and the run helpers then raise the
 * game's own events and call its singleton controllers. BootToMenu hooks the log to collect
 * errors, which CheckErrors compares with the announced number before a restart and at the end of
 * a test. Waiting goes through RunUntil, which steps the world frame by frame.
 */
#include "battle/game_test.h"

#include "battle/boxes/break_able_item_controller.h"
#include "battle/player/player_controller.h"
#include "battle/pools/object_pool_controller.h"
#include "battle/run/battle_controller.h"
#include "battle/run/level_controller.h"
#include "battle/run/wave_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "battle/startup/game_main.h"
#include "data/backpack_controller.h"
#include "data/profile/game_save_controller.h"
#include "engine/widgets/ui_queries.h"
#include "framework/events/event_dispatcher.h"
#include "weapons/weapon_behav.h"

namespace {

void Raise(EventNameDataBase event) { EventDispatcher::Instance()->TriggerEvent(event); }

}  // namespace

GameTest::GameTest() : WorldTest(Assets::Baked) { BootToMenu(); }

GameTest::~GameTest() { CheckErrors(); }

void GameTest::CheckErrors() {
  // The exchange sets the announced number back to 0, so an announcement holds for one check. With
  // expectedErrors at 1 and one error logged this passes, and after a restart the next check
  // expects none.
  EXPECT_THAT(errors, testing::SizeIs(std::exchange(expectedErrors, 0)));
  errors.clear();
}

void GameTest::BootToMenu() {
  // Hooked before the scene loads, so that errors during start-up count as well.
  Log::OnLine().Add([this](LogLevel level, std::string_view text, std::string_view) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  TheScene().Load("Scenes/Start");
  if (!RunUntil([] { return !GameMain::Instance()->LoadingBG->IsActive(); })) {
    throw std::runtime_error("The game did not start: " + world->Failure().value_or(logLines.back()));
  }
}

void GameTest::Restart(WorldOptions options) {
  // Settles the first session's errors before the new boot can add its own.
  CheckErrors();
  Reboot(options);
  BootToMenu();
}

void GameTest::StartRun(WaveType map) {
  // Set before LevelStart is raised, so that whatever answers the event finds the chosen map.
  WaveController::Instance()->waveType = map;
  Raise(EventNameDataBase::LevelStart);
  BackPackController::Instance()->ResetBackPack();
  LevelController::Instance()->DataReset();
  WaveController::Instance()->NewGame();
  BackPackController::Instance()->SetInitWeapon(WeaponType::Pistol);
  AwaitClock();
}

void GameTest::ContinueRun() {
  Raise(EventNameDataBase::LevelStart);
  BackPackController::Instance()->BackPackLoad();
  WaveController::Instance()->ContinueGame();
  LevelController::Instance()->LoadData();
  AwaitClock();
}

void GameTest::AwaitClock() {
  ASSERT_TRUE(RunUntil([] { return WaveController::Instance()->IsInRun(); }));
  Step();  // for the loading window to go
}

void GameTest::StartQuietRun(WaveType map) {
  StartRun(map);
  // Applied after the start and in each quiet run anew. Spawn still works, since it takes its
  // monster straight from the pool.
  MonsterSpawn::Instance()->monsterFactory->TurnOff();
  MonsterSpawn::Instance()->TurnOffSpawn();
  BreakAbleItemController::Instance()->secondPercent = 0;
  BattleController::Instance()->WeaponBehaviour->SetWeaponEnable(false);
}

void GameTest::LeaveRun() {
  Raise(EventNameDataBase::WaveEnd);
  Raise(EventNameDataBase::LevelEnd);
  RunFor(1);
}

MonsterBase& GameTest::Spawn(int id, Vec2 position) {
  MonsterBase& monster = ObjectPoolController::Instance()->monsterPool.at(id).GetObj();
  // Registering puts the monster into AllMonsterDict, where the spawner's count and the battle
  // queries find it.
  MonsterSpawn::Instance()->Register(monster, position);
  monster.AddMoveLimit();
  return monster;
}

void GameTest::Tap(const Component& widget) {
  ASSERT_TRUE(IsVisible(widget.node())) << widget.node().Path();
  const Vec2 position = ScreenRectOf(widget.node())->Center();
  platform.input.Push({.kind = InputEvent::Kind::FingerDown, .position = position});
  platform.input.Push({.kind = InputEvent::Kind::FingerUp, .position = position});
  // Press and release are queued together, and two frames give the interface time to act on them.
  Step(2);
}

bool GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before each step, so nothing runs if it already holds, and once more
  // after the loop, so that a change in the last frame counts. With 0 seconds this is a plain
  // query.
  for (float elapsed = 0; elapsed < seconds && !condition(); elapsed += kFrameSeconds) Step();
  return condition();
}

PlayerController& GameTest::Hero() { return *PlayerController::APlayerController(); }

GameData& GameTest::Profile() { return GameSaveController::Instance()->GData(); }
