/*
 * Plays the blink anew each time the marker is enabled, which lets a pooled marker serve again.
 */
#include "battle/spawning/monster_spawn_warning.h"

#include "battle/pools/object_pool_controller.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_view.h"

REGISTER_COMPONENT(MonsterSpawnWarning);

void MonsterSpawnWarning::Describe(Fields& fields) {
  fields("img", img);
  fields("blinkLine", blinkLine);
  fields("speed", speed);
  fields("time", time);
}

void MonsterSpawnWarning::Enabled() { StartRoutine(Blink()); }

Routine MonsterSpawnWarning::Blink() {
  // Speed shortens the blink: with `time` 1 and `speed` 2 it lasts half a second. The speed must
  // be above zero for the loop to end.
  for (float elapsed = 0; elapsed <= time;) {
    img->color = kWhite.WithAlpha(blinkLine.At(elapsed));
    elapsed += Time::Delta() * speed;
    co_yield NextFrame();
  }
  ObjectPoolController::Instance()->RecycleMonsterSpawnEffect(*node().Parent());
}
