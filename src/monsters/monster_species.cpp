/*
 * Gives ordinary monsters their shared frame: first the check for a jump back to the hero, then
 * the check for being in view. The plain chaser adds its movement and facing after these. Both
 * checks compare Dis2MainManSqr, which is only read here, with squared limits, so no square root
 * is needed. Visibility is remembered in currentInView, and the renderer is touched only when that
 * changes.
 */
#include "monsters/monster_species.h"

#include "battle/player/player_cam_controller.h"
#include "data/config/monster_config.h"
#include "data/config/wave_config_time.h"
#include "engine/animation/rig_player.h"
#include "engine/core/prefetch.h"
#include "engine/engine.h"

REGISTER_COMPONENT(Monster);

namespace {

constexpr int kEliteDrop = 2;

}  // namespace

void MonsterSpecies::Describe(Fields& fields) {
  MonsterBase::Describe(fields);
  fields("IsCanBeElite", IsCanBeElite);
}

void MonsterSpecies::Created() {
  MonsterBase::Created();
  quadrantThresholdValue = mSpawnDataConfig->quadrantThresholdValue;
  // Squared once, for the check of each frame: 20 becomes 400. A later change of
  // quadrantThresholdValue alone has no effect on the jump.
  quadrantThresholdValueSqr = quadrantThresholdValue * quadrantThresholdValue;
}

// Hidden until its first frame has found it in view.
void MonsterSpecies::Enabled() {
  MonsterBase::Enabled();
  // Done directly, because SetViewVisible returns early when currentInView is already false.
  if (monsterRenderer) monsterRenderer->SetEnabled(false);
  SetViewVisible(false);
}

// Each frame also asks whether it has fallen far enough behind to jump: one field, fetched by its own
// address wherever it is declared.
void MonsterSpecies::FetchForPass() const {
  MonsterBase::FetchForPass();
  PrefetchBytes(&quadrantThresholdValueSqr, sizeof(quadrantThresholdValueSqr));
}

void MonsterSpecies::mUpdate() {
  WhetherQuadrantTransfer();
  IsInView();
}

void MonsterSpecies::MonsterElite(const EliteMonsterData& eliteMonsterData) {
  if (!IsCanBeElite) return;
  MoveSpeedNow = eliteMonsterData.speed;
  blood = eliteMonsterData.blood;
  AttackValueNow = eliteMonsterData.AttackValue;
  node().SetLocalScale(eliteMonsterData.scale);
  dropItem = kEliteDrop;
}

bool MonsterSpecies::WhetherQuadrantTransfer() {
  // A monster with a positive moveLimit stays where it is. The limit itself already jumps: with a
  // threshold of 20, a squared distance of 399 stays and 400 jumps.
  if (moveLimit > 0 || Dis2MainManSqr < static_cast<float>(quadrantThresholdValueSqr)) return false;
  JumpAroundPlayer(mSpawnDataConfig->distanceMul);
  return true;
}

void MonsterSpecies::IsInView() {
  // A dead monster counts as in view at any distance.
  SetViewVisible(isDeath || Dis2MainManSqr < mPlayerCamController->viewSizeRadiusSqr);
}

void MonsterSpecies::SetViewVisible(bool isVisible) {
  if (isVisible == currentInView) return;
  currentInView = isVisible;
  if (monsterRenderer) monsterRenderer->SetEnabled(isVisible);
  // Passing true turns the figure even under a moveLimit, so it does not reappear with an outdated
  // facing.
  FacingCorrection(true);
}

void Monster::Started() { PlayAnime("run", true); }

void Monster::mUpdate() {
  // The base goes first, so a jump happens before this frame's move, and the facing comes after
  // both.
  MonsterSpecies::mUpdate();
  NormalMonsterMove();
  FacingCorrection(false);
}
