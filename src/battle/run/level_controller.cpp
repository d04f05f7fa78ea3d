/*
 * Turns experience into levels and opens the card window when a new level has cards to offer.
 * AddExperience checks the threshold, and a level also needs a run under way and no active card
 * window, so surplus experience stays in nowExperience until a later call can use it. Each such
 * call copies the state into the profile, while WaveEnd records the level and closes the card
 * window.
 */
#include "battle/run/level_controller.h"

#include "battle/battle_windows.h"
#include "battle/run/battle_controller.h"
#include "battle/run/card_controller.h"
#include "battle/run/wave_controller.h"
#include "data/config/config_controller.h"
#include "data/config/player_config.h"
#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "framework/events/event_dispatcher.h"
#include "screens/run/panel_buff_choose.h"
#include "screens/run/panel_game.h"
#include "services/ads/battle_ad_runtime.h"
#include "ui/ui_manager.h"

REGISTER_COMPONENT(LevelController);

namespace {

constexpr float kRequirementBeyondTable = 100;
// Converting a float beyond the range of int is undefined, so SaveData caps the value first; the
// largest int is about 2.147e9.
constexpr float kMostSavedExperience = 2e9f;  // fits an int

float Requirement(int level) { return ConfigController::Instance()->levelConfig->GetLevelExperience(level); }

bool CanShowCards() { return WaveController::Instance()->IsInRun() && !IsCardWindowActive(); }

}  // namespace

void LevelController::Created() {
  SceneSingleton::Created();
  Hud().RefreshLevelText();
}

void LevelController::OnInit() {
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::WaveEnd, this, &LevelController::OnWaveEnd);
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::LevelStart, this,
                                        &LevelController::CleanNowExperience);
}

void LevelController::OnWaveEnd() {
  GameSaveController::Instance()->GData().Level = level;
  if (IsCardWindowShown()) CardWindow().Hide();
}

void LevelController::DataReset() { SetData(1, 0); }

void LevelController::CleanNowExperience() {
  nowExperience = 0;
  Hud().SetExperienceImage(0);
}

void LevelController::LoadData() {
  const GameData& profile = GameSaveController::Instance()->GData();
  SetData(std::max(profile.Level, 1), static_cast<float>(std::max(profile.CurrentLevelExperience, 0)));
}

void LevelController::SetData(int lastLevel, float lastExperience) {
  nowExperience = lastExperience;
  level = lastLevel;
  maxExperience = Requirement(level);
  Hud().RefreshLevelText();
}

void LevelController::SaveData() const {
  GameData& profile = GameSaveController::Instance()->GData();
  profile.Level = level;
  profile.CurrentLevelExperience = static_cast<int>(std::min(nowExperience, kMostSavedExperience));
}

void LevelController::AddExperience(float e) {
  nowExperience += e;
  if (nowExperience >= maxExperience && CanShowCards()) {
    Log::Info("我升级辣!");
    ++level;
    Hud().RefreshLevelText();
    // The surplus carries over: with 50 needed, 45 held and 10 gained, 5 remain. The old
    // requirement must be subtracted before maxExperience is replaced below.
    nowExperience -= maxExperience;
    LevelUp();
    const float next = Requirement(level);
    maxExperience = next != 0 ? next : kRequirementBeyondTable;
  }
  // SetData stores the table's value without the fallback, so the check keeps a requirement of 0
  // from becoming a divisor.
  Hud().SetExperienceImage(maxExperience > 0 ? nowExperience / maxExperience : 0);
  SaveData();
}

void LevelController::LevelUp() {
  if (!CanShowCards()) return;
  const bool mayTakeAll = BattleController::Instance()->BattleAdRuntime->CheckCanShowGetAllBtnInBuffChoose();
  // The slots must be filled before the window is shown. With nothing left to offer, the level
  // still counts but no window opens.
  if (CardController::Instance()->ChooseCard(mayTakeAll))
    UIManager::Instance()->ShowWindow<Panel_BuffChoose>();
}
