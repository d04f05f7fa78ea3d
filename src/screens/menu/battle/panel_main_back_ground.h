#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/scene/component.h"

class Animator;

struct BackGroundImageWaveType {
  void Describe(Fields& fields);

  WaveType type = WaveType::GrassLand;
  Ref<Node> backGround;
};

// The carousel of maps. The map that it shows is the wave controller's `waveType`. A locked map carries a
// lock, which springs open the first time that the map is shown unlocked.
class Panel_Main_BackGround : public Component {
 public:
  void Describe(Fields& fields) override;

  // Goes to the wave controller's map.
  void RefreshByPlayerRecord();
  void OnClickLeft() { Step(-1); }
  void OnClickRight() { Step(1); }
  void SetBackGround(int pos);
  void SetData() {}

  int CurrentPosIndex() const { return currentPosIndex; }
  bool IsLeftMax() const { return currentPosIndex == 0; }
  bool IsRightMax() const { return currentPosIndex == LastPosition(); }

  void CheckLevelUnLockState();
  void PlayAnim();
  // Rests on the animation's first frame.
  void StopAnim();

  Ref<Node> lockObjUI;

 private:
  int LastPosition() const { return static_cast<int>(WaveBackGroundList.size()) - 1; }
  void Step(int by);
  void ScheduleUnlocking(WaveType map);

  std::vector<BackGroundImageWaveType> WaveBackGroundList;
  Ref<Animator> lockAnim;
  int currentPosIndex = 0;
};
