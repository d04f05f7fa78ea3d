// The hubs of fixed notifications. A listener ends with its owner; one that throws ends the
// notification, and the exception reaches the raiser.
//
//   GameResponse::Get().OnLoadMap.Add(this, &BattleController::OnLoadMap);
//   GameResponse::Get().OnLoadMap(waveType);
#pragma once

#include <functional>

#include "engine/core/enum_names.h"
#include "engine/core/signal.h"
#include "engine/core/world_local.h"

enum class WaveType;

// Which counter of the top bar a notification is about.
NAMED_ENUM(FixedBoardInfoType, Coin, Power, All);

struct GameResponse {
  static GameResponse& Get() { return WorldLocal<GameResponse>(); }

  Signal<> OnLevelStart;
  Signal<> OnLevelEnd;
  Signal<WaveType> OnLoadMap;
  Signal<bool> OnSetPlayerMoveEnable;
  Signal<FixedBoardInfoType> OnUpdateFixedBoardInfo;
  Signal<FixedBoardInfoType, std::function<void()>> OnFixedBoardFly;  // the completion may be empty
  Signal<> OnRedPointStateChange;
  Signal<> AllObjectRecycle_OnlyEx;  // experience orbs only
  Signal<> AllObjectRecycle;
  Signal<> Item_Goods_GatherMove;  // every frame, for the pickups in flight
  Signal<> Monster_SetDeath;
  Signal<int> OnMonsterDeath;  // the monster's soleID
};

// From the HUD's joystick to the player character.
struct GameUIResponse {
  static GameUIResponse& Get() { return WorldLocal<GameUIResponse>(); }

  Signal<> OnPlayerBeginMove;
  Signal<float, float> OnPlayerMove;  // horizontal, vertical
  Signal<> OnPlayerEndMove;
};
