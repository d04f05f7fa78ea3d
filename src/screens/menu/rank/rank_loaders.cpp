/*
 * Draws the rank tab's experience bar and its stat rows. The bar either jumps to its share or
 * plays a chain of fills; both ways first discard the chain still running, so an old one cannot
 * move the bar afterwards.
 */
#include "screens/menu/rank/rank_loaders.h"

#include <fmt/format.h>

#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "framework/core/debuger.h"

REGISTER_COMPONENT(RankExperienceLoader);
REGISTER_COMPONENT(RankValueLoader);

namespace {

constexpr float kEmptyingSeconds = 0.01f;

// ShowNumbers divides by the requirement, so both overloads ask here before they call it.
bool IsProgress(int nowEx, int needEx) { return nowEx >= 0 && needEx > 0; }

}  // namespace

void RankExperienceLoader::Describe(Fields& fields) {
  fields("detial", detial);
  fields("bar", bar);
  fields("experienceLoaderFillSpeed", experienceLoaderFillSpeed);
}

void RankExperienceLoader::SetData(int nowEx, int needEx) {
  barequence.Discard();
  if (IsProgress(nowEx, needEx)) {
    bar->fill = ShowNumbers(nowEx, needEx);
  } else {
    detial->SetText(LocalizationMgr::GetString("menu.max"));
    bar->fill = 1;
  }
}

void RankExperienceLoader::SetData(int nowEx, int needEx, int time) {
  barequence.Discard();
  if (!IsProgress(nowEx, needEx))
    return Debuger::LogWarning("Rank界面经验条接收值错误！{0},{1}", nowEx, needEx);

  const float share = ShowNumbers(nowEx, needEx);
  const float speed = experienceLoaderFillSpeed;
  barequence = Tween::Sequence(*this);
  for (int round = 0; round < time; ++round) {
    // The first round starts where the bar stands, so it takes less time the fuller the bar is:
    // from 0.75 at a speed of 2 it lasts 0.25 / 2 = 0.125 seconds.
    AppendFill(1, round == 0 ? (1 - bar->fill) / speed : speed);
    AppendFill(0, kEmptyingSeconds);
  }
  // With `time` at 0 this is the only step, and 30 of 150 moves the bar straight to 0.2.
  AppendFill(share, nowEx < needEx ? 1 / speed : 0);
}

float RankExperienceLoader::ShowNumbers(int nowEx, int needEx) {
  // Multiplied in 64 bits, since a large amount times 100 would overflow an int. The division
  // cuts: 2 of 3 reads 66%.
  detial->SetText(fmt::format("{}/{}({}%)", nowEx, needEx, int64_t{nowEx} * 100 / needEx));
  return static_cast<float>(nowEx) / static_cast<float>(needEx);
}

void RankExperienceLoader::AppendFill(float fill, float seconds) {
  barequence.Then(TweenMember(*bar, &UIImage::fill, fill, seconds));
}

void RankValueLoader::Describe(Fields& fields) {
  fields("name", name);
  fields("value", value);
}

void RankValueLoader::SetData(std::optional<std::string_view> nameKey, std::optional<std::string_view> text) {
  // If either part is missing, the row keeps its old texts.
  if (!nameKey || !text) {
    return Debuger::LogWarning("Rank界面Blood、Attack等值的装载器设置值错误！{0},{1}", nameKey.value_or(""),
                               text.value_or(""));
  }
  name->SetText(LocalizationMgr::GetString(*nameKey));
  value->SetText(*text);
}
