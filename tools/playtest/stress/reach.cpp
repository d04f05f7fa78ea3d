/*
 * Answers where a tap would really land and which state the game is in. The tappable-point
 * functions build on one test: the middle of a node's visible part must hit that node or something
 * inside it. NextStepHome and IsAtMenu apply that test to named targets, so a caller can tap and
 * let the game run in turn until the menu is reached.
 */
#include "playtest/stress/reach.h"

#include <fmt/core.h>

#include "battle/run/wave_controller.h"
#include "battle/startup/game_main.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_events.h"
#include "engine/widgets/ui_queries.h"
#include "playtest/session/lookups.h"
#include "services/local/ad_card.h"
#include "ui/ui_manager.h"

namespace {

// A player's way out of each window on the way to the menu, most pressing first.
constexpr std::string_view kStepsHome[] = {
    "AdCard.closeButton",
    "Panel_BuffChoose.chooseButtonList[0].chooseButton",
    "Panel_Magnet.hideButton",
    "Panel_Fail.backToTheMenuBtnByNonRelive",
    "Panel_Fail.backToTheMenuBtn",
    "Panel_Finish_Victory.nextLevelButton",
    "Panel_Finish.nextLevelButton",
    "Panel_Pause.backBtn",
    "Panel_OfflineExperience.TakeExperienceButton",
    "Panel_Game.pasueButton",
};

}  // namespace

bool IsShown(std::string_view windowClass) {
  for (const KX_AWindow* window : UIManager::Instance()->GetAllShownWindows()) {
    if (window->ClassName() == windowClass) return true;
  }
  return false;
}

std::string ShownWindows() {
  std::string names;
  for (const KX_AWindow* window : UIManager::Instance()->GetAllShownWindows())
    names += fmt::format("{}{}", names.empty() ? "" : " ", window->ClassName());
  return names;
}

bool IsInRun() { return WaveController::Instance()->IsInRun(); }

bool IsLoading() { return GameMain::Instance()->LoadingBG->IsActive(); }

bool IsAnAdUp() {
  bool found = false;
  // The walk cannot be stopped early, so the flag keeps an earlier find while the remaining nodes
  // go by.
  ForEachActiveNode([&](const Node& node) { found = found || node.Get<AdCard>() != nullptr; });
  return found;
}

namespace {

// The point lands on the node or on something within it, and not on what covers it.
bool Reaches(Vec2 point, const Node& node) {
  // Climbs from the topmost hit through its parents, so a tap on a label inside a button counts
  // for the button. A hit on nothing gives false.
  for (const Node* hit = TheUIEvents().HitAt(point); hit; hit = hit->Parent()) {
    if (hit == &node) return true;
  }
  return false;
}

}  // namespace

std::optional<Vec2> TappablePoint(const Node& node) {
  // Has to come first, since the rectangle below is dereferenced without a test.
  if (!IsVisible(node)) return std::nullopt;
  const Rect area = *ScreenRectOf(node);
  // Clips to the screen before taking the middle: a node from x -100 to 300 is tapped at 150, not
  // at 100.
  const Vec2 centre = Rect{Vec2(std::max(area.min.x, 0.f), std::max(area.min.y, 0.f)),
                           Vec2(std::min(area.max.x, ScreenSize().x), std::min(area.max.y, ScreenSize().y))}
                          .Center();
  return Reaches(centre, node) ? std::optional(centre) : std::nullopt;
}

std::vector<Vec2> TappableButtons() {
  std::vector<Vec2> points;
  ForEachActiveNode([&](const Node& node) {
    if (!node.Get<UIButton>()) return;
    // A button whose middle is covered is left out, even if its edges show.
    if (const std::optional<Vec2> point = TappablePoint(node)) points.push_back(*point);
  });
  return points;
}

// Where a tap reaches the target, as the playtest tool names targets, if anywhere.
std::optional<Vec2> TappablePoint(std::string_view target) {
  // "Panel_Pause.backBtn" splits into the class "Panel_Pause" and the path ".backBtn". Without a
  // dot the whole target is the class and the path is empty.
  const std::string_view className = target.substr(0, target.find('.'));
  for (Node* root : TheScene().Roots()) {
    for (Component* component : root->GetAllBelow<Component>()) {
      if (component->ClassName() != className) continue;
      const Object* found = FollowFields(*component, target.substr(className.size()));
      // The path may end at a component, which stands for its node, or at a node itself. Anything
      // else, null included, gives no point, and the search goes on to the next component of that
      // class.
      const auto* asComponent = dynamic_cast<const Component*>(found);
      const Node* node = asComponent ? &asComponent->node() : dynamic_cast<const Node*>(found);
      if (const std::optional<Vec2> point = node ? TappablePoint(*node) : std::nullopt) return point;
    }
  }
  return std::nullopt;
}

// The menu's tab bar answers a tap: no run, and nothing lies over it.
bool IsAtMenu() {
  if (!IsShown("Panel_GameMainWindow") || IsShown("Panel_Game") || IsInRun() || IsLoading()) return false;
  // Being shown is not enough, as a window on top could still take the tap.
  return TappablePoint("Panel_GameMainWindow.menuItems[2]").has_value();
}

std::optional<std::pair<std::string_view, Vec2>> NextStepHome() {
  // Several steps can be in reach at once, and the earliest in the table wins. The name returned
  // points into that constant table, so it stays valid.
  for (const std::string_view step : kStepsHome) {
    if (const std::optional<Vec2> point = TappablePoint(step)) return std::pair(step, *point);
  }
  return std::nullopt;
}
