/*
 * Offers two ways into a run: picking up the recorded one or starting afresh. Both show
 * Panel_Game, bring the wave, backpack and level controllers to the matching state and then
 * announce the wave type through OnLoadMap, so the wave controller has to be dealt with before
 * that last call.
 */
#include "screens/menu/panel_main.h"

#include "battle/player/player_controller.h"
#include "battle/run/level_controller.h"
#include "battle/run/wave_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/backpack_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/events/game_response.h"
#include "screens/menu/battle/panel_main_back_ground.h"
#include "screens/run/panel_game.h"
#include "ui/ui_manager.h"

REGISTER_WINDOW(Panel_Main, "UI/Prefabs/Panel_Main/Panel_Main");

void Panel_Main::Describe(Fields& fields) {
  KX_AWindow::Describe(fields);
  fields("closeButton", closeButton);
  fields("continueGameButton", continueGameButton);
  fields("newGameButton", newGameButton);
  fields("mSkeletonAnimation", mSkeletonAnimation);
  fields("panel_Main_BackGround", panel_Main_BackGround);
  fields("initWeapon_continue", initWeapon_continue);
  fields("grassDown", grassDown);
  fields("grassUp", grassUp);
  fields("speed", speed);
  fields("dis", dis);
  fields("tempos", tempos);
}

void Panel_Main::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Normal2;
  property.bgMaskMode = UIWindowBgMaskMode::Normal;
}

void Panel_Main::OnInit() {
  closeButton->onClick.Add(this, &Panel_Main::CloseButton);
  continueGameButton->onClick.Add(this, &Panel_Main::ContinueGame);
  newGameButton->onClick.Add(this, &Panel_Main::NewGame);
}

void Panel_Main::OnBeforeShow(const WindowData&) {
  panel_Main_BackGround->RefreshByPlayerRecord();
  // A wave number of 1 leaves nothing to resume: 1 > 1 is false and hides the button, while 2
  // shows it.
  continueGameButton->node().SetActive(WaveController::Instance()->WaveNum > 1);
}

void Panel_Main::OnAfterShow(const WindowData&) { mSkeletonAnimation->Play(0, "idle_star", true); }

// Loads the backpack and level where NewGame resets them, and turns the monster factory off where
// NewGame turns it on.
void Panel_Main::ContinueGame() {
  UIManager::Instance()->ShowWindow<Panel_Game>();
  Hide();
  WaveController::Instance()->ContinueGame();
  BackPackController::Instance()->BackPackLoad();
  LevelController::Instance()->LoadData();
  MonsterSpawn::Instance()->monsterFactory->TurnOff();
  LevelController::Instance()->CleanNowExperience();
  // Read after the wave controller's ContinueGame, so the type announced is the one that call
  // leaves behind.
  GameResponse::Get().OnLoadMap(WaveController::Instance()->waveType);
}

void Panel_Main::NewGame() {
  UIManager::Instance()->ShowWindow<Panel_Game>();
  LevelController::Instance()->DataReset();
  WaveController::Instance()->NewGame();
  BackPackController::Instance()->ResetBackPack();
  PlayerController::APlayerController()->ResetLevel();
  // The weapon is set after ResetBackPack, so that the reset cannot undo it. Whatever its name
  // suggests, the field is used for new runs.
  BackPackController::Instance()->SetInitWeapon(initWeapon_continue);
  LevelController::Instance()->CleanNowExperience();
  MonsterSpawn::Instance()->monsterFactory->TurnOn();
  GameResponse::Get().OnLoadMap(WaveController::Instance()->waveType);
  Hide();
}
