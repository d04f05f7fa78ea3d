/*
 * Reads the running game into JSON through a table that pairs each member's name with a reader.
 * StateOf runs every reader, while StateMember runs one, which keeps a condition that is checked
 * repeatedly from building the whole state. Most readers ignore the session and ask the game's
 * singletons, so the game must be alive when they run. LabelsOnScreen stands apart from the table
 * and describes the visible texts.
 */
#include "playtest/script/state.h"

#include "battle/items/item_base.h"
#include "battle/player/player_controller.h"
#include "battle/run/game_playing_data_controller.h"
#include "battle/run/level_controller.h"
#include "battle/run/wave_controller.h"
#include "battle/spawning/monster_spawn.h"
#include "data/backpack_controller.h"
#include "data/profile/game_save_controller.h"
#include "data/profile/profile_json.h"
#include "engine/engine.h"
#include "engine/widgets/ui_queries.h"
#include "engine/widgets/ui_text.h"
#include "framework/core/general_fsm.h"
#include "monsters/monster_base.h"
#include "playtest/session/label_faults.h"
#include "playtest/session/lookups.h"
#include "playtest/session/session.h"
#include "screens/menu/panel_tip.h"
#include "ui/ui_manager.h"
#include "weapons/thrown/throw_controller.h"

namespace {

Json Windows(const Session&) {
  // Made an array at once, so that no windows read as [] and not as null.
  Json names = Json::array();
  for (const KX_AWindow* window : UIManager::Instance()->GetAllShownWindows())
    names.push_back(window->ClassName());
  return names;
}

Json Toast(const Session&) {
  const Panel_Tip* window = UIManager::Instance()->GetWindow<Panel_Tip>();
  // The window outlives its message, so the inner object decides whether there is a toast; without
  // one the member is null.
  return window && window->tipObj->IsActive() ? Json(window->tipText->Text()) : Json();
}

Json Player(const Session&) {
  const PlayerController& hero = Hero();
  return {{"x", Rounded(hero.ePosition.x)},
          {"y", Rounded(hero.ePosition.y)},
          {"life", Rounded(hero.nowlife)},
          {"maxlife", Rounded(hero.maxlife)}};
}

Json Weapons(const Session&) {
  Json weapons = Json::array();
  for (const WeaponData& weapon : BackPackController::Instance()->weapons) {
    weapons.push_back({{"type", EnumName(weapon.type)}, {"level", weapon.level}});
  }
  return weapons;
}

Json Pickups(const Session&) {
  int count = 0;
  // Adds 1 for each active node that has an item and 0 for the rest.
  ForEachActiveNode([&](const Node& node) { count += node.Get<ItemBase>() != nullptr; });
  return count;
}

// The boss pool keeps every copy that it has made below one node, in play or not.
int CopiesOf(const MonsterBase& boss) {
  // Matches on the id that copies share, and includes the boss itself, so the count is at least 1.
  // The boss's node must have a parent.
  const auto isCopy = [&](const Node* node) {
    const auto* other = node->Get<MonsterBase>();
    return other && other->id == boss.id;
  };
  return static_cast<int>(std::ranges::count_if(boss.node().Parent()->Children(), isCopy));
}

Json Boss(const Session&) {
  for (const MonsterBase* monster : MonsterSpawn::Instance()->AllMonsterDict) {
    // Skips the dead, so the first living boss is the one described.
    if (!monster->IsBoss || monster->isDeath) continue;
    const auto* machine = dynamic_cast<const FSMOwner*>(monster);
    return {{"class", monster->ClassName()},
            {"life", Rounded(monster->blood)},
            {"state", machine ? machine->stateName : "none"},
            {"copies", CopiesOf(*monster)}};
  }
  // On null, a path such as boss.life leads nowhere and its condition fails, while boss == null
  // holds.
  return nullptr;
}

// The target of the last `look`: whether it shows, and its text if it has one.
Json Look(const Session& session) {
  // The target is looked up by name each time, since its node may have gone since the last look;
  // then the member is null.
  const Node* node = session.lookedAt.empty() ? nullptr : FindTarget(session.lookedAt);
  if (!node) return nullptr;
  UIText* label = node->Get<UIText>();
  return {{"target", session.lookedAt},
          {"visible", IsVisible(*node)},
          {"text", label ? Json(label->Text()) : Json()}};
}

// Parsed back from the profile's text form, so that conditions can follow paths into it instead of
// meeting one long string.
Json Profile(const Session&) { return Json::parse(ProfileToJson(GameSaveController::Instance()->GData())); }

struct Member {
  std::string_view name;
  // A plain function pointer with one signature for all, which is why readers that need no session
  // still accept it.
  Json (*read)(const Session&);
};

// The order here is the order in the answer, as this JSON type keeps keys as they were inserted.
// Names must be unique: a lookup stops at the first match, while StateOf would keep the last
// value.
constexpr Member kMembers[] = {
    {"frame", [](const Session&) { return Json(Time::FrameNumber()); }},
    {"timeScale", [](const Session&) { return Rounded(Time::Scale()); }},
    {"windows", Windows},
    {"toast", Toast},
    {"map", [](const Session&) { return Json(EnumName(WaveController::Instance()->waveType)); }},
    {"inRun", [](const Session&) { return Json(WaveController::Instance()->IsInRun()); }},
    {"countDown", [](const Session&) { return Json(WaveController::Instance()->countDown); }},
    {"level", [](const Session&) { return Json(LevelController::Instance()->level); }},
    {"kills", [](const Session&) { return Json(GamePlayingDataController::Instance()->KillValue()); }},
    {"runGold", [](const Session&) { return Json(GamePlayingDataController::Instance()->GoldValue()); }},
    {"player", Player},
    {"weapons", Weapons},
    {"monsters", [](const Session&) { return Json(CountLivingMonsters()); }},
    {"thrown", [](const Session&) { return Json(ThrowController::Instance()->CountInPlay()); }},
    {"pickups", Pickups},
    {"boss", Boss},
    {"profile", Profile},
    {"look", Look},
    {"faultyLabels", [](const Session&) { return Json(LabelFaults()); }},
    {"events", [](const Session& session) { return Json(session.events); }},
    {"nodes", [](const Session&) { return Json(TheScene().NodeCount()); }},
    {"errors", [](const Session& session) { return Json(session.Errors()); }},
    {"exceptions", [](const Session& session) { return Json(session.Exceptions()); }},
};

}  // namespace

Json StateOf(const Session& session) {
  Json state;
  for (const Member& member : kMembers) state[std::string(member.name)] = member.read(session);
  return state;
}

Json StateMember(const Session& session, std::string_view name) {
  const Member* member = std::ranges::find(kMembers, name, &Member::name);
  // A misspelt member is reported as an error, not treated as a condition that never holds.
  if (member == std::end(kMembers)) throw PlaytestError(fmt::format("the state has no '{}'", name));
  return member->read(session);
}

Json LabelsOnScreen() {
  // As x, y, width and height, from the top left like a tap.
  const auto fromTheTop = [](const Rect& area) {
    // The top edge is the rectangle's maximum y: with a screen 960 high and a maximum of 900, the
    // answer has 60.
    return Json{Rounded(area.min.x), Rounded(ScreenSize().y - area.max.y), Rounded(area.Size().x),
                Rounded(area.Size().y)};
  };
  Json labels = Json::array();
  for (const VisibleLabel& label : VisibleLabels()) {
    // The rectangle and the ink are given separately, both turned to the same top-left origin, so
    // they can be compared directly.
    labels.push_back({{"text", label.text},
                      {"rect", fromTheTop(label.rect)},
                      {"ink", fromTheTop(label.ink)},
                      {"overflows", label.overflows},
                      {"missingGlyphs", label.missingGlyphs}});
  }
  return labels;
}
