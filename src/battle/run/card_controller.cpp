/*
 * Fills the slots of the card window, either with a mix of stat upgrades, new weapons and weapon
 * upgrades or with a weapon box's three weapons. A mixed deal rebuilds its pools from the
 * backpack, draws one number over their combined length and takes that entry out, so later slots
 * cannot draw it again. Dealing leaves the backpack as it was; each card carries an action that
 * changes it and then saves it. dealtCount remembers how many slots the latest deal uses, for
 * GetAll.
 */
#include "battle/run/card_controller.h"

#include <fmt/format.h>

#include "battle/battle_windows.h"
#include "battle/run/wave_controller.h"
#include "data/config/config_controller.h"
#include "data/config/player_config.h"
#include "data/config/weapon_config.h"
#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "screens/run/choose_loader.h"
#include "screens/run/panel_buff_choose.h"
#include "ui/ui_manager.h"

REGISTER_COMPONENT(CardController);

namespace {

constexpr int kCardsPerDeal = 3;
// The cap relies on a deal of three: after two new weapons one slot is left, and ChooseCard has
// checked that another pool can fill it. A larger deal would need a stronger check.
constexpr int kMostNewWeapons = 2;  // in one deal, while there is anything else to offer

struct Card {
  std::string titleKey;
  std::string detail;
  Ref<Sprite> image;
  int level = 0;
  bool isWeapon = false;
  bool isUpgrade = false;
  ChooseType type = ChooseType::skillChoose;
};

BackPackController& Backpack() { return *BackPackController::Instance(); }

// A box may add a second copy of a kind that is held already; the log shows the list it joins.
void LogHeldWeapons(WeaponType offered) {
  fmt::memory_buffer held;
  for (const WeaponData& weapon : Backpack().weapons) {
    fmt::format_to(fmt::appender(held), "{}{} LV.{}", held.size() ? ", " : "", EnumName(weapon.type),
                   weapon.level + 1);
  }
  Log::Info("The weapon box offers {} again; held: {}", EnumName(offered), fmt::to_string(held));
}

ChooseLoader& CardSlot(int index) { return *CardWindow().chooseButtonList.at(index); }

void Fill(ChooseLoader& slot, const Card& card, std::function<void()> take) {
  const auto takeAndSave = [take = std::move(take)] {
    take();
    Backpack().BackPackSave();
  };
  slot.SetData(false, card.level, card.titleKey, card.detail, card.image, takeAndSave, card.isWeapon,
               card.isUpgrade, false, false, card.type);
}

Card WeaponCard(WeaponType type, int level) {
  const SingleWeaponData* look = ConfigController::Instance()->WeaponResConfig->GetWeaponData(type, level);
  // Levels count from 0 here, so a new weapon asks for level 0. A kind without a row at the wanted
  // level stops the deal with an exception.
  if (!look) throw std::out_of_range(fmt::format("{} has no card", EnumName(type)));
  return {.titleKey = look->englishName,
          .detail = LocalizationMgr::GetString(look->description),
          .image = look->main_weaponImg,
          .level = level,
          .isWeapon = true};
}

template <class T>
T TakeAt(std::vector<T>& pool, int index) {
  // Copied before the erase, which would otherwise destroy it. An index outside the pool, such as
  // any index into an empty one, throws.
  const T entry = pool.at(index);
  pool.erase(pool.begin() + index);
  return entry;
}

template <class T>
void RemoveOne(std::vector<T>& pool, T entry) {
  // An absent entry is ignored, so a kind that is listed twice can be excluded twice without harm.
  if (const auto found = std::ranges::find(pool, entry); found != pool.end()) pool.erase(found);
}

}  // namespace

void CardController::OnInit() { playerDataConfig = ConfigController::Instance()->playerDataConfig; }

void CardController::InitUpGradeRuntimeFilter(const std::vector<BuffData>& buffs,
                                              const std::vector<WeaponData>& weapons) {
  // The pool must be full again before the loop strikes out the held kinds. A weapon at the top
  // level is struck out too but gets no upgrade entry: with a Maxlevel of 4, one at 3 is still
  // offered level 4, and one at 4 nothing.
  InitPickUpRuntimeFilter();
  runtime_upgrade_weapon_filter.clear();
  for (const WeaponData& weapon : weapons) {
    ExcludePickUpRuntimeFilter(weapon.type);
    if (weapon.level < playerDataConfig->Maxlevel) runtime_upgrade_weapon_filter.push_back(weapon.type);
  }
  runtime_upgrade_grow_filter.clear();
  for (const BuffData& buff : buffs) {
    if (buff.level < playerDataConfig->Maxlevel) runtime_upgrade_grow_filter.push_back(buff.type);
  }
}

void CardController::ExcludePickUpRuntimeFilter(WeaponType type) { RemoveOne(runtime_pickup_filter, type); }

void CardController::ExcludeUpGradeWeaponRuntimeFilter(WeaponType type) {
  RemoveOne(runtime_upgrade_weapon_filter, type);
}

void CardController::ExcludeUpGradeGrowRuntimeFilter(PlayerGrowType type) {
  RemoveOne(runtime_upgrade_grow_filter, type);
}

int CardController::CountOffers() const {
  return static_cast<int>(runtime_upgrade_grow_filter.size() + runtime_pickup_filter.size() +
                          runtime_upgrade_weapon_filter.size());
}

bool CardController::ChooseCard(bool) {
  InitUpGradeRuntimeFilter(Backpack().buffs, Backpack().GetPlayerWeaponData(true));
  CardWindow().SetData(ChooseType::skillChoose);
  // This has to follow the rebuild above, which refills the pool.
  if (Backpack().IsWeaponFull()) runtime_pickup_filter.clear();

  dealtCount = std::min(CountOffers(), kCardsPerDeal);
  int newWeapons = 0;
  for (int i = 0; i < dealtCount; ++i) {
    // The number runs through the pools laid end to end: stats, new weapons, upgrades. With 4, 2
    // and 1 entries it is 0 to 6: 0 to 3 pick a stat, 4 and 5 the new weapon at index 0 or 1, and
    // 6 the upgrade at index 0. The sizes are read anew for each slot because the pools shrink.
    const int draw = Random().Int(0, CountOffers());
    const int stats = static_cast<int>(runtime_upgrade_grow_filter.size());
    const int statsAndNew = stats + static_cast<int>(runtime_pickup_filter.size());
    if (draw < stats) {
      DealStat(CardSlot(i), TakeAt(runtime_upgrade_grow_filter, draw));
    } else if (draw >= statsAndNew) {
      DealUpgrade(CardSlot(i), TakeAt(runtime_upgrade_weapon_filter, draw - statsAndNew));
    } else {
      ProcessWeapon(CardSlot(i), TakeAt(runtime_pickup_filter, draw - stats), 0, false, true);
      // CountOffers includes the pickup pool, so this holds when a stat or an upgrade remains. If
      // none does, the third card may be a new weapon as well.
      if (++newWeapons >= kMostNewWeapons && CountOffers() > std::ssize(runtime_pickup_filter)) {
        runtime_pickup_filter.clear();
        Log::Info("触发武器选项卡过多限制");
      }
    }
  }
  return dealtCount > 0;
}

void CardController::DealStat(ChooseLoader& slot, PlayerGrowType stat) {
  const CardConfig_Buff& row = ConfigController::Instance()->cardConfig->buffDictionart[stat];
  const Card offer{.titleKey = row.name,
                   .detail = LocalizationMgr::Format(row.detial, playerDataConfig->GetDetial(stat)),
                   .image = row.levelImage,
                   .level = Backpack().GetPlayerBuffData(stat)->level + 1,
                   .isUpgrade = true};
  Fill(slot, offer, [stat] { Backpack().PlayerDataGrow(stat, 1); });
}

void CardController::DealUpgrade(ChooseLoader& slot, WeaponType type) {
  const WeaponData* held = Backpack().TryGetPlayerWeaponData(type);
  // The upgrade pool was built from the backpack in the same deal, so a missing kind means that
  // the two disagree; the slot is left as it was.
  if (!held) return Log::Error("三选一错误,这里必定会在背包里面");
  ProcessWeapon(slot, type, held->level + 1, false, false);
}

void CardController::ProcessWeapon(ChooseLoader& slot, WeaponType targetWeaponType, int targetWeaponLv, bool,
                                   bool isPickUpGun) {
  Card offer = WeaponCard(targetWeaponType, targetWeaponLv);
  offer.isUpgrade = !isPickUpGun;
  // The action runs after this method has returned, so it holds copies. An upgrade also passes on
  // the level to reach.
  Fill(slot, offer, [=] {
    isPickUpGun ? Backpack().PickUpGun(targetWeaponType)
                : Backpack().UpGradeWeapon(targetWeaponType, targetWeaponLv);
  });
}

void CardController::ChooseWeapon() {
  if (!WaveController::Instance()->IsInRun()) return;
  card.clear();
  CardWindow().SetData(ChooseType::weaponChoose);
  // Unlike in ChooseCard, held kinds stay in the pool. Three entries are drawn from it, so
  // `filter` must hold at least three.
  InitPickUpRuntimeFilter();
  if (Backpack().IsWeaponFull()) return;

  dealtCount = kCardsPerDeal;
  for (int i = 0; i < dealtCount; ++i) {
    card.push_back(
        TakeAt(runtime_pickup_filter, Random().Int(0, static_cast<int>(runtime_pickup_filter.size()))));
    DealFromBox(CardSlot(i), card.back());
  }
  UIManager::Instance()->ShowWindow<Panel_BuffChoose>();
}

// A kind that is held already comes once more, at its level.
void CardController::DealFromBox(ChooseLoader& slot, WeaponType type) {
  const WeaponData* held = Backpack().TryGetPlayerWeaponData(type);
  if (held) LogHeldWeapons(type);
  Card offer = WeaponCard(type, held ? held->level : 0);
  offer.titleKey = EnumName(type);
  offer.type = ChooseType::weaponChoose;
  Fill(slot, offer, [type] { Backpack().PickUpGun(type); });
}

void CardController::GetAll() {
  for (int i = 0; i < dealtCount; ++i) CardSlot(i).onGetAction();
}
