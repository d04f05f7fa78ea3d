#pragma once

#include <functional>
#include <memory>

#include "battle/spawning/monster_factory.h"
#include "battle/spawning/monster_registry.h"
#include "framework/core/scene_singleton.h"

class BossConfig;
struct EliteMonsterData;

// The spawner: keeps the registry of everything hostile, ticks the factory once a second, and brings in
// elites, bosses and summons behind a warning marker. The end of a wave wipes all of it.
class MonsterSpawn : public SceneSingleton<MonsterSpawn> {
 public:
  using Action = std::function<void()>;

  // Does nothing while the crowd is over its cap.
  void Spawn_Second(WaveType waveType, int countDown);
  // Points the factory at the step of the schedule that is in force at a saved second.
  void ResetSpawnPoint(WaveType waveType, int countDown);

  // `actionCallBack` runs when a hit kills the monster.
  void InstantiateEliteMonster(const EliteMonsterData& data, Action actionCallBack);
  void InstantiateBoss(Action actionCallBack, WaveType waveType);
  // A summon stands still for its first `waitTime` seconds. With `isTip` a marker announces it.
  void InstantiateMonster(int id, Vec2 pos, float waitTime, float difficulty, bool isTip);
  Routine Instantiate_Custom(Ref<Node> product, Ref<Node> effect, Vec2 pos, float spawnWaitTime);

  // Places a monster fresh from its pool and enters it in the registry.
  void Register(MonsterBase& monster, Vec2 pos);
  void RemoveMonster(const MonsterBase& v);
  void DestoryAllMonster();

  void TurnOnSpawn() { runState = RuningState::running; }
  void TurnOffSpawn() { runState = RuningState::stopping; }

  MonsterRegistry AllMonsterDict;
  int soleIDLoader = 0;  // the next monster's identity
  RuningState runState = RuningState::stopping;
  std::unique_ptr<MonsterFactory_Bro_Sec> monsterFactory;

 protected:
  void OnInit() override;

 private:
  void OnWaveStart();
  void OnWaveEnd();
  Routine SpawnElite(EliteMonsterData data, Action onDeath);
  Routine SpawnBoss(int id, Action onDeath);
  Routine Summon(int id, Vec2 pos, float waitTime, bool isTip);

  Ref<WaveConfig_Time> waveConfig_Time;
  Ref<BossConfig> bossCongif;
};
