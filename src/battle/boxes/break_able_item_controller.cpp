/*
 * Spreads crates over a run. LevelStart works out the chance of a crate per second, each
 * SpawnBreakAbleItem_SecondPercent call draws on that chance, and a win starts PlaceBox if the cap
 * allows. breakAbleItemDic holds the crates that count towards the cap; crates take themselves out
 * through RemoveBreakAbleItem.
 */
#include "battle/boxes/break_able_item_controller.h"

#include "battle/boxes/break_able_item.h"
#include "battle/player/player_cam_controller.h"
#include "battle/player/player_controller.h"
#include "battle/pools/object_pool_controller.h"
#include "battle/run/wave_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/config/config_controller.h"
#include "data/config/item_config.h"
#include "data/config/wave_config_time.h"
#include "engine/engine.h"
#include "framework/events/event_dispatcher.h"
#include "framework/helpers/utils.h"

REGISTER_COMPONENT(BreakAbleItemController);

void BreakAbleItemController::OnInit() {
  breakAbleItemConfig = ConfigController::Instance()->breakAbleItemConfig;
  EventController& events = EventDispatcher::Instance()->ec;
  events.AddEvent(EventNameDataBase::LevelStart, this, &BreakAbleItemController::Refresh);
  events.AddEvent(EventNameDataBase::WaveEnd, this, [this] { breakAbleItemDic.Clear(); });
}

void BreakAbleItemController::Refresh() {
  const WaveController& run = *WaveController::Instance();
  waveSecondAll =
      static_cast<float>(run.WaveConfig_Time->WaveConfigsDic[run.waveType].totalTime - kQuietSeconds);
  // With 5 crates and a run of 110 seconds, 100 seconds may bring one, so the chance is 0.05 in
  // each. A run of 10 seconds or less gets 0 instead of a division by zero or a negative chance.
  secondPercent = waveSecondAll > 0 ? breakAbleItemConfig->waveSpawnMaxNum / waveSecondAll : 0;
}

void BreakAbleItemController::SpawnBreakAbleItem_SecondPercent() {
  if (Utils::LuckDraw(secondPercent)) InstantiateMonster_BreakAbleItem();
}

void BreakAbleItemController::InstantiateMonster_BreakAbleItem() {
  if (std::ssize(breakAbleItemDic) < breakAbleItemConfig->boxNumMax) StartRoutine(PlaceBox());
}

Routine BreakAbleItemController::PlaceBox() {
  // One random point gives both the direction and the extra distance. With scatter (0.5, 0), a
  // view radius of 10 and a ring of 4, the crate lands 10 + 2 = 12 units to the player's right.
  const Vec2 scatter = Random().InCircle();
  const Vec2 beyondView = DirectionAt(AngleOf(scatter)) * PlayerCamController::Instance()->viewSizeRadius;
  const Vec2 position = PlayerController::APlayerController()->ePosition + beyondView +
                        scatter * breakAbleItemConfig->boxSpawnRingR;

  BreakAbleItem& box = ObjectPoolController::Instance()->GetBreakAbleItem();
  MonsterSpawn::Instance()->Register(box, position);
  breakAbleItemDic.Add(box);
  co_yield NextFrame();
  Log::Info("{}", breakAbleItemDic.size());
}

void BreakAbleItemController::RemoveBreakAbleItem(const BreakAbleItem& box) {
  breakAbleItemDic.Remove(box.soleID);
}
