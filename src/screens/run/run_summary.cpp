/*
 * Fills the backpack grids and the tally from the values of the moment. Rebuild empties both
 * grids, adds a cell for each raised stat and each weapon, and lets Pad fill the rest with empty
 * slots. Show writes the numbers that it is passed and reads no run data itself.
 */
#include "screens/run/run_summary.h"

#include "data/backpack_controller.h"
#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "engine/widgets/ui_layout.h"
#include "engine/widgets/widgets.h"
#include "framework/core/debuger.h"

namespace {

constexpr int kSlots = 6;

void Empty(UIGrid& group) {
  for (Node* cell : group.node().Children()) {
    cell->SetActive(false);  // or it would keep its place until the frame ends
    cell->Destroy();
  }
}

}  // namespace

void BackpackSummary::Describe(Fields& fields) {
  fields("loader", loader);
  fields("LoaderBg", LoaderBg);
  fields("skillGroup", skillGroup);
  fields("weaponGroup", weaponGroup);
  fields("countText", countText);
}

void BackpackSummary::Rebuild() const {
  const BackPackController& backpack = *BackPackController::Instance();
  Empty(*skillGroup);
  Empty(*weaponGroup);

  int raisedStats = 0;
  for (const BuffData& buff : backpack.buffs) {
    // A stat that was never raised gets no cell and is not counted, so Pad puts an empty slot in
    // its place.
    if (buff.level <= 0) continue;
    AddCell(*skillGroup, buff.level, buff.image, false);
    ++raisedStats;
  }
  Pad(*skillGroup, raisedStats);

  for (const WeaponData& weapon : backpack.weapons) {
    // Weapon levels count from 0, so a weapon at level 0 shows 1. Buff levels are shown as they
    // are.
    AddCell(*weaponGroup, weapon.level + 1, weapon.main_weaponImg, true);
  }
  const int weapons = static_cast<int>(backpack.weapons.size());
  Pad(*weaponGroup, weapons);
  countText->SetText(std::to_string(weapons) + "/" + std::to_string(kSlots));
}

void BackpackSummary::AddCell(UIGrid& group, int level, Ref<Sprite> icon, bool isWeapon) const {
  LevelLoader& cell = Clone(*loader, &group.node());
  // The template decides which kind of cell is copied. Only a PauseLoader takes isWeapon; for
  // other loaders it is dropped.
  if (auto* tilting = dynamic_cast<PauseLoader*>(&cell)) {
    tilting->SetData(level, icon, isWeapon);
  } else {
    cell.SetData(level, icon);
  }
}

void BackpackSummary::Pad(UIGrid& group, int usedSlots) const {
  // Two used slots get four empty ones. With six or more the loop does not run, and the grid keeps
  // all its cells.
  for (int slot = usedSlots; slot < kSlots; ++slot) LoaderBg->Clone(&group.node());
}

void TallySummary::Describe(Fields& fields) {
  fields("getGoldLoader", getGoldLoader);
  fields("KillText", KillText);
  fields("GoldImg", GoldImg);
}

void TallySummary::Show(int gold, int kill) const {
  // Without a sprite the gold cell keeps what it showed before, while the kill count below is
  // still written.
  if (GoldImg) {
    getGoldLoader->SetData(std::to_string(gold), GoldImg);
  } else {
    Debuger::LogWarning("item表中得不到对应图片");
  }
  KillText->SetText(LocalizationMgr::GetString("Monsters Killed") + ":" + std::to_string(kill));
}
