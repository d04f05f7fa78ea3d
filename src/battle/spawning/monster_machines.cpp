/*
 * Turns the factory's ticks into monsters on the field. Trigger counts the tick and runs the
 * machine's own logic, which waits out the intervals of the step in force and then takes monsters
 * from their pools through Release, which also enters them in the registry. Both machines
 * dereference the step unchecked, so one has to be set before the first tick.
 */
#include "battle/spawning/monster_machines.h"

#include "battle/player/player_cam_controller.h"
#include "battle/player/player_controller.h"
#include "battle/pools/object_pool_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/config/wave_config_time.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "framework/helpers/utils.h"
#include "monsters/group_move.h"

namespace {

constexpr int kRingJitterDegrees = 10;
constexpr float kBeyondEdge = 2.2f;  // units, so that a monster starts out of sight
constexpr float kGroupRadius = 3;

Vec2 PlayerPosition() { return PlayerController::APlayerController()->ePosition; }

bool NamesMonster(int monsterID) {
  if (monsterID == 0) Log::Info("生成获取为空");
  return monsterID != 0;
}

// Serves single and group entries alike, since both use the same names for id, difficulty and
// speed.
template <class Entry>
MonsterBase& Release(const Entry& entry, Vec2 position) {
  MonsterBase& monster = ObjectPoolController::Instance()->monsterPool.at(entry.monsterID).GetObj();
  monster.SetVOfDifficulty(entry.VOfDifficulty);
  monster.MoveSpeedMultiValue = entry.speedDifficulty;
  MonsterSpawn::Instance()->Register(monster, position);
  return monster;
}

}  // namespace

void MonsterMachineBase::Trigger() {
  ++Timer;
  MachineLogic();
}

bool MonsterMachineBase::IsRunning() const { return monsterFactory.runState == RuningState::running; }

void MonsterMachine_Normal::MachineLogic() {
  const SingleWaveConfig_Time& step = *monsterFactory.singleWaveConfig_Time;
  // Trigger has already counted this tick: with a wait of 2.5, ticks 1 and 2 return here and tick
  // 3 releases.
  if (step.spawnWaitTime > static_cast<float>(Timer)) return;
  // Restarts while the factory is off too, so the rhythm carries on unbroken when it is turned on
  // again.
  Timer = 0;

  const Rect view = PlayerCamController::Instance()->mGameCamera->View();
  for (const MonsterProportion_Time& entry : step.monsterList) {
    if (!NamesMonster(entry.monsterID) || !IsRunning()) continue;
    switch (entry.spawnType) {
      case SpawnType::Around:
        ReleaseAround(entry);
        break;
      case SpawnType::UpDown:
        ReleaseInPairs(entry, {view.min.x, view.max.y}, view.min, {view.Size().x, 0});
        break;
      case SpawnType::LeftRight:
        ReleaseInPairs(entry, view.min, {view.max.x, view.min.y}, {0, view.Size().y});
        break;
    }
  }
}

void MonsterMachine_Normal::ReleaseAround(const MonsterProportion_Time& entry) {
  const float radius = PlayerCamController::Instance()->viewSizeRadius * entry.spawnR;
  for (int i = 0; i < entry.num; ++i) {
    // Spaced evenly round the circle: 8 monsters stand 45 degrees apart, each shifted by up to 10
    // degrees times `randomMul`.
    const float degrees =
        i * (360 / entry.num) + entry.randomMul * Utils::GetRandom(-kRingJitterDegrees, kRingJitterDegrees);
    const Vec2 spawnPos = PlayerPosition() + DirectionAt(degrees) * radius;
    Release(entry, spawnPos + Normalized(spawnPos) * Utils::GetRandom(-entry.randomMul, entry.randomMul));
  }
}

void MonsterMachine_Normal::ReleaseInPairs(const MonsterProportion_Time& entry, Vec2 firstCorner,
                                           Vec2 secondCorner, Vec2 edge) {
  // Monsters alternate between the two edges, one pair to a column: 4 of them make 2 columns, at
  // 0.25 and 0.75 of the edge. A lone monster would make 0 columns, so the floor of 1 keeps the
  // division valid and puts it at 0.5.
  const int columns = std::max(entry.num / 2, 1);
  for (int i = 0; i < entry.num; ++i) {
    const float along = (i / 2 + 0.5f) / columns;
    const Vec2 onEdge = (i % 2 == 0 ? firstCorner : secondCorner) + edge * along;
    Release(entry,
            onEdge + Normalized(onEdge - PlayerPosition()) * kBeyondEdge + Utils::RandomV2(entry.randomMul));
  }
}

void MonsterMachine_MonsterGroup::MachineLogic() {
  const auto& groups = monsterFactory.singleWaveConfig_Time->monsterGroupList;
  // A step with another number of groups starts all counters at zero, which also keeps the index
  // below in range.
  if (timerList.size() != groups.size()) timerList.assign(groups.size(), 0);
  for (size_t i = 0; i < groups.size(); ++i) {
    if (++timerList[i] < groups[i].intervalTime) continue;
    timerList[i] = 0;
    if (NamesMonster(groups[i].monsterID) && IsRunning()) ReleaseGroup(groups[i]);
  }
}

void MonsterMachine_MonsterGroup::ReleaseGroup(const MonsterGroupProportion_Time& group) {
  const Vec2 center = PlayerPosition() + group.spawnPos;
  GroupMove& carrier = ObjectPoolController::Instance()->groupMovePool->GetObj();
  carrier.SetEPosition(center);
  for (int i = 0; i < group.num; ++i) {
    const Vec2 spwanPos = center + Random().InCircle() * kGroupRadius * group.randomMul_pos;
    carrier.AddMonster(Release(group, spwanPos));
  }
  // The carrier is set going only after every monster of the group has joined it.
  carrier.TurnOn(group.speedDifficulty, group.randomMul_toPPos);
}
