/*
 * Reads the saved profile each time the window is shown and writes the level, the next level and
 * the share of experience gained. Fibonacci stands apart and uses no window state.
 */
#include "screens/unopened/panel_life_story.h"

#include "data/profile/game_save_controller.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"

REGISTER_COMPONENT(LifeStoryItem);
REGISTER_WINDOW(Panel_LifeStory, "UI/Prefabs/Panel_LifeStory/Panel_LifeStory");

namespace {
constexpr int kExperiencePerLevel = 200;
}

void LifeStoryItem::Describe(Fields& fields) {
  fields("head", head);
  fields("englishKey", englishKey);
  fields("number", number);
}

int64_t Panel_LifeStory::Fibonacci(int number) {
  // Unsigned, because signed overflow would be undefined. For 5 the loop runs three times and
  // current goes 1, 2, 3, 5.
  uint64_t previous = 1, current = 1;
  for (int i = 2; i < number; ++i) previous = std::exchange(current, current + previous);
  return static_cast<int64_t>(current);
}

void Panel_LifeStory::Describe(Fields& fields) {
  fields("closeBtn", closeBtn);
  fields("ExpImg", ExpImg);
  fields("currentLvText", currentLvText);
  fields("nextLvText", nextLvText);
  fields("mLifeItem", mLifeItem);
}

void Panel_LifeStory::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Normal2;
  property.bgMaskMode = UIWindowBgMaskMode::Normal;
}

void Panel_LifeStory::OnInit() {
  closeBtn->onClick.Add(this, [this] { Hide(); });
  // The item is hidden at once, so it does not show in the window.
  mLifeItem->node().SetActive(false);
}

void Panel_LifeStory::OnBeforeShow(const WindowData&) {
  for (const Ref<LifeStoryItem>& item : runtimeItems) item->UpdateInfo();

  const GameData& profile = GameSaveController::Instance()->GData();
  // Each level needs 200 more than the one before. At level 4 the full bar is 5 * 200 = 1000, so
  // 250 fills a quarter; at level 0 it is 200, so the divisor is not zero.
  ExpImg->fill = static_cast<float>(profile.CurrentLevelExperience) /
                 static_cast<float>((profile.Level + 1) * kExperiencePerLevel);
  currentLvText->SetText(fmt::format("LV.{}", profile.Level));
  nextLvText->SetText(fmt::format("LV.{}", profile.Level + 1));
}
