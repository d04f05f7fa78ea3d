#pragma once

#include <vector>

#include "engine/core/math.h"

class MonsterFactory_Bro_Sec;
struct MonsterGroupProportion_Time;
struct MonsterProportion_Time;

// Releases one part of the schedule's current step, counting in the factory's ticks.
class MonsterMachineBase {
 public:
  explicit MonsterMachineBase(MonsterFactory_Bro_Sec& factory) : monsterFactory(factory) {}
  virtual ~MonsterMachineBase() = default;

  void Trigger();
  virtual void MachineLogic() = 0;

  int Timer = 0;  // ticks since the last release

 protected:
  bool IsRunning() const;

  MonsterFactory_Bro_Sec& monsterFactory;
};

// Releases single monsters: on a ring around the player, or in pairs just beyond two edges of the view.
class MonsterMachine_Normal : public MonsterMachineBase {
 public:
  using MonsterMachineBase::MonsterMachineBase;
  void MachineLogic() override;

 private:
  void ReleaseAround(const MonsterProportion_Time& entry);
  // The edges begin at those two corners and run along `edge`.
  void ReleaseInPairs(const MonsterProportion_Time& entry, Vec2 firstCorner, Vec2 secondCorner, Vec2 edge);
};

// Releases formations, which one carrier marches across the player.
class MonsterMachine_MonsterGroup : public MonsterMachineBase {
 public:
  using MonsterMachineBase::MonsterMachineBase;
  void MachineLogic() override;

  std::vector<int> timerList;  // ticks since each of the step's groups was released

 private:
  void ReleaseGroup(const MonsterGroupProportion_Time& group);
};
