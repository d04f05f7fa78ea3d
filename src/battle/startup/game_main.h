#pragma once

#include "framework/core/scene_singleton.h"

// Brings the game up from the start scene: the managers in a fixed order, a step a frame behind the
// loading screen, then the main menu and the battle's objects.
class GameMain : public SceneSingleton<GameMain> {
 public:
  void Describe(Fields& fields) override;

  Routine Load();
  void StartGameLogic();
  // Reports the player as active three times, half a minute apart.
  Routine sendDAUEvent();

  Ref<Node> GameLogicTemplate;
  Ref<Node> LoadingTras;
  Ref<Node> LoadingBG;

 protected:
  void OnInit() override;
};
