#pragma once

#include <functional>

#include "data/enums.h"
#include "engine/core/math.h"
#include "support/world_test.h"
#include "ui/ui_manager.h"

class MonsterBase;
class PlayerController;
struct GameData;

// A test inside the real game, booted from the baked assets to its main menu with a new profile. Beyond
// what WorldTest checks, it fails on error lines in the log that it did not announce.
class GameTest : public WorldTest {
 protected:
  GameTest();
  ~GameTest() override;

  // Quits as a player would, and boots again with the saved profile.
  void Restart(WorldOptions options = {});

  // As the menu's buttons do, but free of charge; they return once the clock runs.
  void StartRun(WaveType map = WaveType::GrassLand);
  void ContinueRun();
  // A run on an empty map: nothing spawns by itself and the hero is unarmed.
  void StartQuietRun(WaveType map = WaveType::GrassLand);
  // As the pause window's way out does.
  void LeaveRun();

  // Registered like any other. It stands still, unless its move limit is taken off.
  MonsterBase& Spawn(int id, Vec2 position);
  // A press and a release on the middle of a widget.
  void Tap(const Component& widget);
  // False when the time runs out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

  template <class T>
  static T& Window() {
    return *Ref<T>(UIManager::Instance()->GetWindow<T>());
  }
  template <class T>
  static bool IsShown() {
    return UIManager::Instance()->IsWindowShown<T>();
  }
  // Until the window has finished opening.
  template <class T>
  [[nodiscard]] bool RunUntilOpen(float seconds = 10) {
    return RunUntil([] { return IsShown<T>() && !Window<T>().IsLock(); }, seconds);
  }

  static PlayerController& Hero();
  static GameData& Profile();

  int expectedErrors = 0;

 private:
  void BootToMenu();
  void AwaitClock();
  void CheckErrors();

  std::vector<std::string> errors;
};
