/*
 * Plays a run through taps and the stick, deciding anew on every eighth call. Each decision first
 * answers the card window if it is in front, then looks at the surroundings and picks a heading.
 * The headings around the circle compete with standing still on appeal minus risk, both computed
 * from the last look. The chosen heading is kept as state, since it also steadies the next choice.
 */
#include "playtest/autopilot/autopilot.h"

#include "battle/run/wave_controller.h"
#include "data/backpack_controller.h"
#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "engine/widgets/ui_queries.h"
#include "engine/widgets/widgets.h"
#include "playtest/session/hands.h"
#include "screens/menu/panel_tip.h"
#include "screens/run/choose_loader.h"
#include "screens/run/panel_buff_choose.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kFramesPerDecision = 8;
constexpr int kHeadings = 16;

// The moments of a walk that are judged, in seconds, and how much each counts.
struct Moment {
  float seconds;
  float weight;
};
// Later moments count less, because threats are projected in straight lines and the guess worsens
// with time.
constexpr Moment kMoments[] = {{0.1f, 1}, {0.2f, 1}, {0.35f, 0.8f}, {0.5f, 0.6f}, {0.7f, 0.4f}, {1, 0.25f}};

// Lengths are units.
constexpr float kHeroRadius = 0.9f;
constexpr float kComfortGap = 2.5f;  // a threat further off than this is no worry
constexpr float kEdgeMargin = 14;
constexpr float kShootingRange = 9;

// Against the risk of touching one monster at one moment.
constexpr float kEdgeRisk = 0.6f;
constexpr float kPrizeAppeal = 0.45f;
constexpr float kQuarryAppeal = 0.15f;
constexpr float kSteadiness = 0.06f;

float Squared(float value) { return value * value; }

// Firepower first, spread over a few weapons; then staying alive.
int Merit(ChooseLoader& card) {
  // With fewer than four weapons a new one (5) beats an upgrade (4); from four on it falls to 3
  // and the upgrade wins.
  constexpr size_t kWantedWeapons = 4;
  const std::string& icon = dynamic_cast<UIImage&>(*FollowFields(card, "itemImage")).sprite->name;
  if (icon.starts_with("weapon-")) {
    if (dynamic_cast<Node&>(*FollowFields(card, "upGradeTag")).IsActive()) return 4;
    return BackPackController::Instance()->weapons.size() < kWantedWeapons ? 5 : 3;
  }
  return icon.starts_with("stat-hp") ? 2 : 1;
}

void TakeCard(const Panel_BuffChoose& window, Hands& hands) {
  ChooseLoader* best = nullptr;
  for (const Ref<ChooseLoader>& card : window.chooseButtonList) {
    // Only a strictly better card replaces the best, so the first of equals is taken.
    if (IsVisible(card->node()) && (!best || Merit(*card) > Merit(*best))) best = card.Get();
  }
  if (best) hands.Tap(ScreenRectOf(best->chooseButton->node())->Center());
}

// The card window when nothing but a toast stands in front of it. The toast window stays shown once it has
// been used, but it takes no presses.
const Panel_BuffChoose* CardsInFront() {
  UIManager& windows = *UIManager::Instance();
  const Panel_BuffChoose* cards = windows.GetWindow<Panel_BuffChoose>();
  if (!cards || cards->IsLock() || !windows.IsWindowShown<Panel_BuffChoose>()) return nullptr;
  const KX_AWindow* top = windows.GetCurrentTopWindow();
  return top == cards || top == windows.GetWindow<Panel_Tip>() ? cards : nullptr;
}

}  // namespace

void Autopilot::Play(Hands& hands) {
  // The counter starts at 0, so the first call decides at once; then seven calls return here and
  // the eighth decides.
  if (--framesToDecision > 0) return;
  framesToDecision = kFramesPerDecision;

  if (const Panel_BuffChoose* cards = CardsInFront()) TakeCard(*cards, hands);

  if (!WaveController::Instance()->IsInRun()) {
    heading = Vec2(0);
  } else if (Time::Scale() > 0) {
    // While time stands still neither branch runs and the old heading is steered again.
    seen.Look();
    heading = ChooseHeading();
  }
  hands.Steer(heading);
}

Vec2 Autopilot::ChooseHeading() const {
  Vec2 best{0};
  // Standing still has no appeal, so its score is risk alone, and a heading must beat it strictly
  // to move the hero.
  float bestScore = -Risk(best);
  for (int i = 0; i < kHeadings; ++i) {
    const Vec2 direction = DirectionAt(360.0f * i / kHeadings);
    const float score = Appeal(direction) - Risk(direction);
    if (score <= bestScore) continue;
    best = direction;
    bestScore = score;
  }
  return best;
}

float Autopilot::Risk(Vec2 direction) const {
  const Rect& area = seen.playArea;
  float risk = 0;
  for (const Moment& moment : kMoments) {
    Vec2 spot = seen.hero + direction * (seen.heroSpeed * moment.seconds);
    for (int axis : {0, 1}) {
      const float room = std::min(spot[axis] - area.min[axis], area.max[axis] - spot[axis]);
      // Seven units from an edge gives (1 - 7/14)² × 0.6 = 0.15 at full weight. This comes before
      // the clamp, so a spot beyond the edge costs still more.
      risk += moment.weight * kEdgeRisk * Squared(std::max(1 - room / kEdgeMargin, 0.0f));
      spot[axis] = std::clamp(spot[axis], area.min[axis], area.max[axis]);
    }
    for (const Threat& threat : seen.threats) {
      // Moving the spot back by the threat's travel gives the same gap as moving the shape
      // forward.
      const Vec2 relative = spot - threat.velocity * moment.seconds;
      const float gap = Distance(relative, threat.shape.ClosestPoint(relative)) - kHeroRadius;
      // Grows from 0 at the comfort gap through 0.25 at 1.25 units to 1 at touch, times the
      // weights.
      if (gap < kComfortGap) risk += moment.weight * threat.weight * Squared(1 - gap / kComfortGap);
    }
  }
  return risk;
}

float Autopilot::Appeal(Vec2 direction) const {
  Vec2 pull{0};
  for (const Prize& prize : seen.prizes) {
    const Vec2 way = prize.position - seen.hero;
    // Worth fades with squared distance: an orb one unit away pulls 1/2, a prize of worth 12 five
    // units away 12/26.
    pull += Normalized(way) * (prize.worth / (1 + LengthSqr(way)));
  }
  // Normalizing keeps only the direction of the pull, so a heap of prizes cannot outweigh danger
  // by its number.
  Vec2 wish = Normalized(pull) * kPrizeAppeal + heading * kSteadiness;
  if (seen.quarry && Distance(*seen.quarry, seen.hero) > kShootingRange) {
    wish += Normalized(*seen.quarry - seen.hero) * kQuarryAppeal;
  }
  return Dot(wish, direction);
}
