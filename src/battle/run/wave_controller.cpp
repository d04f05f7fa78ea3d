/*
 * Takes a run from loading to its closing window by way of routines. NewGame and ContinueGame show
 * the starting time, LoadWave fills the monster pools, and its callback raises WaveStart, which
 * OnWaveStart answers by starting the clock. GameTimeCount calls Tick once a second and, when the
 * time is up, IsFinish, which clears the field and then brings on the boss or ends the wave. With
 * a boss, WaveEnd waits for the boss's death. countDown is the live time, and the profile's
 * WaveSecond is the copy from which a run resumes.
 */
#include "battle/run/wave_controller.h"

#include "battle/battle_windows.h"
#include "battle/boxes/break_able_item_controller.h"
#include "battle/player/player_controller.h"
#include "battle/pools/object_pool_controller.h"
#include "battle/run/battle_controller.h"
#include "battle/run/level_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/backpack_controller.h"
#include "data/config/boss_config.h"
#include "data/config/config_controller.h"
#include "data/config/monster_config.h"
#include "data/config/wave_config_time.h"
#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_response.h"
#include "framework/helpers/game_util.h"
#include "framework/helpers/utils.h"
#include "framework/sound/kx_music_mgr.h"
#include "screens/run/panel_boss_warning.h"
#include "screens/run/panel_finish.h"
#include "screens/run/panel_finish_victory.h"
#include "screens/run/panel_game.h"
#include "screens/run/panel_loading.h"
#include "services/analytics/event_mgr.h"
#include "ui/ui_manager.h"

REGISTER_COMPONENT(WaveController);

namespace {

constexpr int kTickingSeconds = 5;
constexpr float kTickVolume = 0.5f;

GameData& Profile() { return GameSaveController::Instance()->GData(); }

void Raise(EventNameDataBase event) { EventDispatcher::Instance()->TriggerEvent(event); }

void KillAll() { GameResponse::Get().Monster_SetDeath(); }

// Id 0 marks an entry that spawns nothing.
template <class Entry>
void CollectIds(const std::vector<Entry>& entries, std::vector<int>& ids) {
  for (const Entry& entry : entries) {
    // Ids gathered before are skipped, so a pool is filled once however many steps name its
    // monster: 3, 0, 3, 5 gives 3, 5.
    if (entry.monsterID != 0 && !std::ranges::count(ids, entry.monsterID)) ids.push_back(entry.monsterID);
  }
}

void RefreshHero() {
  PlayerController::APlayerController()->ReplyPlayerLife();
  Hud().ResetRecordedValue();
}

}  // namespace

void WaveController::OnInit() {
  WaveConfig_Time = ConfigController::Instance()->waveConfig_Time;
  spawnDataConfig = ConfigController::Instance()->spawnDataConfig;
  if (Profile().WaveNum <= 0) Profile().WaveNum = 1;
  WaveNum = Profile().WaveNum;
  waveType = WaveConfig_Time->StartWaveType();
}

void WaveController::Started() {
  Log::Info("{}", EnumName(waveType));
  EventDispatcher& events = *EventDispatcher::Instance();
  events.AddEvent(EventNameDataBase::WaveStart, this, &WaveController::OnWaveStart);
  events.AddEvent(EventNameDataBase::WaveEnd, this, [this] { isInRun = false; });
  events.AddEvent(EventNameDataBase::LevelStart, this, [] { Log::Info("大关开始"); });
  events.AddEvent(EventNameDataBase::LevelEnd, this, [] { Log::Info("大关结束"); });
}

void WaveController::NewGame() {
  // The previous run is forgotten even if the game is closed during the loading.
  SaveFreshRun();
  ShowStartingTime(TotalTime());
  StartRoutine(LoadWave(waveType, [this] { BeginNewRun(); }));
}

void WaveController::ContinueGame() {
  ShowStartingTime(Profile().WaveSecond);
  StartRoutine(LoadWave(waveType, [this] {
    // This comes first because it restores countDown, which the spawn point is then set from.
    ResumeRun();
    MonsterSpawn::Instance()->ResetSpawnPoint(waveType, countDown);
  }));
}

void WaveController::RetryWave() {
  ResumeRun();
  SaveWave();
}

void WaveController::NextWave() {
  WaveNum = 1;
  // The map changes first, because the unlock and SaveWave both take the new one from waveType.
  waveType = WaveConfig_Time->GetNextWave(waveType);
  GameSaveController::Instance()->SaveUnLockBigLevel(waveType);
  GameResponse::Get().AllObjectRecycle();
  Raise(EventNameDataBase::LevelEnd);
  SaveWave();
  Hud().ResetRecordedValue();
}

void WaveController::ExitWave() {
  StopAllRoutines();
  // No WaveEnd is raised here, so the flag has to be cleared directly.
  isInRun = false;
}

// `callBack` is taken by value because the routine goes on over several frames, after its caller
// has returned. The waits between the steps give the bar frames in which to show its progress, and
// the callback starts the run while the window is still up.
Routine WaveController::LoadWave(WaveType map, std::function<void()> callBack) {
  // Only the first load is slow enough to need the window.
  if (!loadingWindow) loadingWindow = UIManager::Instance()->ShowWindow<Panel_Loading>();
  loadingWindow->SetPercent(0);
  const SingleWave_Time& schedule = WaveConfig_Time->WaveConfigsDic[map];
  std::vector<int> ids;
  for (const SingleWaveConfig_Time& step : schedule.WaveList) {
    CollectIds(step.monsterList, ids);
    CollectIds(step.monsterGroupList, ids);
  }
  loadingWindow->SetPercent(0.3f);
  co_yield NextFrame();

  CollectIds(schedule.eliteMonsterList, ids);
  loadingWindow->SetPercent(0.6f);
  co_yield NextFrame();

  for (int id : ids) {
    Log::Info("{}", id);
    ObjectPoolController::Instance()->monsterPool.at(id).Produce(spawnDataConfig->preSpawnMonsterNum);
  }
  loadingWindow->SetPercent(0.9f);
  co_yield NextFrame();

  if (callBack) callBack();
  loadingWindow->SetPercent(1);
  co_yield NextFrame();

  loadingWindow->Hide();
}

void WaveController::BeginNewRun() {
  // Again, since the first weapon is only handed out after NewGame.
  SaveFreshRun();
  Raise(EventNameDataBase::WaveStart);
  RefreshHero();
}

void WaveController::ResumeRun() {
  // OnWaveStart sets countDown to the full time, so the saved second must be put back after the
  // event. WaveSecond still holds it then, since OnWaveStart does not write to the profile.
  Raise(EventNameDataBase::WaveStart);
  countDown = Profile().WaveSecond;
  ShowTime();
  RefreshHero();
}

void WaveController::OnWaveStart() {
  Log::Info("小关开始");
  isInRun = true;
  // A hero who fell in the last second is revived with the ending under way; the clock will begin it anew.
  StopRoutine(ifFinish);
  // If the old clock kept running beside the new one, two seconds would be taken off for each one
  // that passes.
  StopRoutine(clock);
  // countDown may be set after the start because the routine waits a second before it reads it.
  clock = StartRoutine(GameTimeCount());
  countDown = TotalTime();
  ShowTime();
  Hud().SetWaveText(std::to_string(WaveNum));
  EventMgr::SendLevelStart(std::to_string(WaveNum), waveType);
}

Routine WaveController::GameTimeCount() {
  // From 3 seconds the ticks leave 2, 1 and 0, each followed by a wait, so IsFinish comes about
  // four seconds after the start. A countDown that is already 0 skips the loop and finishes after
  // this first wait.
  co_yield Utils::Routines::waiteSecond1;
  while (countDown > 0) {
    Tick();
    co_yield Utils::Routines::waiteSecond1;
  }
  IsFinish();
}

void WaveController::Tick() {
  // Lowered before use, so a full run asks the spawner for the seconds from the total minus 1 down
  // to 0, and the ticking sounds six times, at 5 to 0. Saving it here lets a run resume at the
  // second it had reached.
  Profile().WaveSecond = --countDown;
  ShowTime();
  if (countDown <= kTickingSeconds) KXMusicMgr::Instance()->PlaySound2D("clock_tick_01", false, kTickVolume);

  MonsterSpawn& spawner = *MonsterSpawn::Instance();
  spawner.Spawn_Second(waveType, countDown);
  if (const EliteMonsterData* elite = WaveConfig_Time->GetEliteMonsterData(waveType, countDown)) {
    spawner.InstantiateEliteMonster(*elite, [] {});
  }
  if (countDown > BreakAbleItemController::kQuietSeconds) {
    BreakAbleItemController::Instance()->SpawnBreakAbleItem_SecondPercent();
  }
}

void WaveController::IsFinish() {
  // Stopping an earlier ending keeps two from running side by side, which could bring on two
  // bosses.
  StopRoutine(ifFinish);
  ifFinish = StartRoutine(Finish());
}

// Called before the time is up, it first waits for the clock to reach 0.
Routine WaveController::Finish() {
  while (countDown > 0) co_yield NextFrame();

  MonsterSpawn::Instance()->monsterFactory->TurnOff();
  KillAll();
  co_yield Utils::Routines::waiteSecond1;
  KillAll();  // those that the first deaths gave birth to

  UIManager& windows = *UIManager::Instance();
  // The boss branch raises no WaveEnd, so IsInRun stays true during the fight; OnBossDeath ends
  // the run through Victory.
  if (ConfigController::Instance()->bossConfig->waveTypeSpawnDic.Contains(waveType)) {
    BattleController::Instance()->SetMoveEnable(true);
    windows.ShowWindow<Panel_BossWarning>();
    windows.ShowWindow<Panel_Game>();
    Hud().ShowBossLifeBar();
    MonsterSpawn::Instance()->InstantiateBoss([this] { OnBossDeath(); }, waveType);
  } else {
    ReportFinish(true);
    Raise(EventNameDataBase::WaveEnd);
    windows.ShowWindow<Panel_Finish>();
  }
}

void WaveController::OnBossDeath() {
  SetFinish();
  ReportFinish(true);
  UIManager::Instance()->ShowWindow<Panel_Game>();
  Hud().HideBossBar();
}

void WaveController::SetFinish() { StartRoutine(Victory()); }

// Unlike Finish, this does not wait for the clock but sets it to 0 itself. WaveEnd goes out before
// the remaining monsters are killed, so IsInRun is already false by then.
Routine WaveController::Victory() {
  countDown = 0;
  Raise(EventNameDataBase::WaveEnd);
  KillAll();
  co_yield Utils::Routines::waiteSecond1;
  UIManager::Instance()->ShowWindow<Panel_Finish_Victory>();
}

void WaveController::ReportFinish(bool success) const {
  EventMgr::SendLevelFinish(std::to_string(WaveNum), success, waveType);
}

int WaveController::TotalTime() const { return WaveConfig_Time->WaveConfigsDic[waveType].totalTime; }

// The HUD is already up while the map loads, and would otherwise show the last run's clock meanwhile.
void WaveController::ShowStartingTime(int seconds) {
  countDown = seconds;
  ShowTime();
}

void WaveController::ShowTime() const { Hud().SetTimeText(GameUtil::sec_to_hms(countDown), countDown); }

void WaveController::SaveWave() const {
  Profile().WaveNum = WaveNum;
  Profile().WaveType = waveType;
}

// Puts the wave, the revives and the seconds back to their starting values, but saves the level
// and the backpack as they stand.
void WaveController::SaveFreshRun() {
  WaveNum = 1;
  SaveWave();
  Profile().WatchAd2ReliveCount = GameData::kRevivesPerRun;
  Profile().WaveSecond = TotalTime();
  LevelController::Instance()->SaveData();
  BackPackController::Instance()->BackPackSave();
}
