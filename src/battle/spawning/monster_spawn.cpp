/*
 * Runs spawning for the length of a wave. The wave's start turns on both the factory and this
 * spawner; from then on Spawn_Second feeds the factory one tick at a time, while elites, bosses
 * and announced summons arrive through routines that first wait behind a marker. Scheduled or not,
 * a monster enters play through Register. The wave's end turns both off, stops the waiting
 * routines, cleans the pools and empties the registry.
 */
#include "battle/spawning/monster_spawn.h"

#include "battle/player/player_cam_controller.h"
#include "battle/pools/object_pool_controller.h"
#include "data/config/boss_config.h"
#include "data/config/config_controller.h"
#include "data/config/monster_config.h"
#include "data/config/wave_config_time.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "framework/events/event_dispatcher.h"
#include "framework/helpers/utils.h"
#include "monsters/monster_species.h"

REGISTER_COMPONENT(MonsterSpawn);

namespace {

constexpr float kFactoryTickSeconds = 1;

GObjPool_Monster& PoolOf(int id) { return ObjectPoolController::Instance()->monsterPool.at(id); }

// Where elites and bosses enter: centred, two thirds of the way up the screen.
Vec2 EntranceSpot() {
  // On a screen of 1080 by 1920 pixels this is the point (540, 1280), turned into a world
  // position.
  const Camera& camera = *PlayerCamController::Instance()->mGameCamera;
  const Vec2 screen = camera.PixelSize();
  return camera.ScreenToWorld({std::floor(screen.x / 2), screen.y / 1.5f});
}

// Answers the wait until the monster is due.
Wait Announce(Vec2 spot) {
  ObjectPoolController::Instance()->GetMonsterSpawnEffectList().SetPosition(spot);
  return Utils::Routines::waiteSecond1;
}

// A monster keeps its last callback when it is given none, so there always is one.
MonsterSpawn::Action OrNothing(MonsterSpawn::Action action) {
  return action ? std::move(action) : [] {};
}

}  // namespace

void MonsterSpawn::OnInit() {
  Log::Info("生成器初始化");
  monsterFactory = std::make_unique<MonsterFactory_Bro_Sec>(kFactoryTickSeconds);
  waveConfig_Time = ConfigController::Instance()->waveConfig_Time;
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::WaveStart, this, &MonsterSpawn::OnWaveStart);
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::WaveEnd, this, &MonsterSpawn::OnWaveEnd);
}

void MonsterSpawn::OnWaveStart() {
  monsterFactory->TurnOn();
  TurnOnSpawn();
}

void MonsterSpawn::OnWaveEnd() {
  monsterFactory->TurnOff();
  TurnOffSpawn();
  StopAllRoutines();  // nothing that waits behind a marker may appear after the run
  DestoryAllMonster();
  // Drops whatever entries are still there once the pools are cleaned, so no pointer is carried
  // into the next wave.
  AllMonsterDict.Clear();
}

void MonsterSpawn::Spawn_Second(WaveType waveType, int countDown) {
  // Skips the whole second, so the machines do not count it either. The cap is no hard limit: a
  // crowd exactly at it still gets its tick, and one tick may release several monsters.
  if (std::ssize(AllMonsterDict) > ConfigController::Instance()->spawnDataConfig->maxMonsterNum) return;
  // Comes before the tick, so that a step which takes over at this second already governs it.
  monsterFactory->SetData(waveType, countDown);
  monsterFactory->Update_Second();
}

// Expects the steps in falling order of `countDownTime` and looks for the last one not below the
// saved second. With steps at 60, 40 and 20, a saved 30 stops at 20 and goes back to 40; 70 falls
// back to the first step and 10 to the last.
void MonsterSpawn::ResetSpawnPoint(WaveType waveType, int countDown) {
  const std::vector<SingleWaveConfig_Time>& steps = waveConfig_Time->WaveConfigsDic[waveType].WaveList;
  size_t next = 0;
  while (next < steps.size() && steps[next].countDownTime >= countDown) ++next;

  if (next == steps.size()) {
    Log::Warning("未找到比保存倒计时更小的指向，默认指向最后一个");
  } else if (next == 0) {
    Log::Warning("当保存的倒计时大于所有指向，默认指向第一个数据");
  } else {
    Log::Warning("正常找到比保存倒计时小的指向，用它的上一个值作为数据");
  }
  // SetData goes by the second at which a step begins, so it gets the step's own time and not the
  // saved one. An empty schedule makes `at` throw.
  monsterFactory->SetData(waveType, steps.at(next > 0 ? next - 1 : 0).countDownTime);
}

void MonsterSpawn::InstantiateEliteMonster(const EliteMonsterData& data, Action actionCallBack) {
  StartRoutine(SpawnElite(data, OrNothing(std::move(actionCallBack))));
}

// Takes the data by value, because the routine outlives the call that started it and the caller's
// object may be gone after the wait.
Routine MonsterSpawn::SpawnElite(EliteMonsterData data, Action onDeath) {
  const Vec2 spot = EntranceSpot();
  co_yield Announce(spot);
  // Checked after the wait, since spawning may have been turned off while the marker was showing.
  if (runState != RuningState::running || data.monsterID == 0) co_return;

  MonsterBase& monster = PoolOf(data.monsterID).GetObj();
  auto* species = dynamic_cast<MonsterSpecies*>(&monster);
  // Only a MonsterSpecies can be made an elite. Anything else goes straight back to its pool,
  // unregistered, and `onDeath` is not run.
  if (!species) {
    PoolOf(data.monsterID).RecycleObj(monster);
    co_return;
  }
  species->MonsterElite(data);
  monster.SetDeathCallBack(std::move(onDeath));
  Register(monster, spot);
}

void MonsterSpawn::InstantiateBoss(Action actionCallBack, WaveType waveType) {
  if (!bossCongif) bossCongif = ConfigController::Instance()->bossConfig;
  StartRoutine(SpawnBoss(bossCongif->waveTypeSpawnDic[waveType], OrNothing(std::move(actionCallBack))));
}

Routine MonsterSpawn::SpawnBoss(int id, Action onDeath) {
  const Vec2 spot = EntranceSpot();
  co_yield Announce(spot);

  MonsterBase* boss = ObjectPoolController::Instance()->GetBoss(id, 1);
  // Without a boss the routine ends quietly: the marker has been shown, but the callback is never
  // handed on.
  if (!boss) co_return;
  boss->SetDeathCallBack(std::move(onDeath));
  Register(*boss, spot);
}

void MonsterSpawn::InstantiateMonster(int id, Vec2 pos, float waitTime, float, bool isTip) {
  if (id == 0) return Log::Info("生成获取为空");
  StartRoutine(Summon(id, pos, waitTime, isTip));
}

Routine MonsterSpawn::Summon(int id, Vec2 pos, float waitTime, bool isTip) {
  if (isTip) co_yield Announce(pos);

  const Ref<MonsterBase> monster = &PoolOf(id).GetObj();
  Register(*monster, pos);
  monster->AddMoveLimit();
  co_yield Seconds(waitTime);
  // The monster may be gone by the end of the wait, so the reference is tested again.
  if (monster) monster->RemoveLimit();
}

Routine MonsterSpawn::Instantiate_Custom(Ref<Node>, Ref<Node> effect, Vec2 pos, float spawnWaitTime) {
  effect->SetPosition(pos);
  co_yield Seconds(spawnWaitTime);
}

// The registry files the monster under its `soleID`, so that must be set before this call and stay
// unchanged while it is registered.
void MonsterSpawn::Register(MonsterBase& monster, Vec2 pos) {
  monster.SetEPosition(pos);
  AllMonsterDict.Add(monster);
}

void MonsterSpawn::RemoveMonster(const MonsterBase& v) { AllMonsterDict.Remove(v.soleID); }

void MonsterSpawn::DestoryAllMonster() {
  for (auto& [id, pool] : ObjectPoolController::Instance()->monsterPool) pool.CleanPool();
}
