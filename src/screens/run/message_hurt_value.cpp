#include "screens/run/message_hurt_value.h"

#include "battle/pools/object_pool_controller.h"
#include "engine/engine.h"
#include "engine/text/world_text.h"

REGISTER_COMPONENT(Message_HurtValue);

namespace {

constexpr float kHopSeconds = 0.1f;  // each way
constexpr float kHopScale = 1.05f;
constexpr float kFadesAt = 0.55f;

}  // namespace

void Message_HurtValue::Describe(Fields& fields) {
  fields("text", text);
  fields("normalColor", normalColor);
  fields("criticalColor", criticalColor);
  fields("criticalScale", criticalScale);
  fields("timeToFade", timeToFade);
  fields("moveValue", moveValue);
  fields("scaleValue", scaleValue);
}

void Message_HurtValue::Created() {
  Node& label = text->node();
  // The fade belongs to the text, which its steps then reach directly.
  WorldText& shown = *text;
  const float restY = label.LocalPosition().y;
  hurtValueSeq =
      Tween::Sequence(*this)
          .Then(TweenLocalY(label, restY + moveValue, kHopSeconds).From(restY))
          .With(TweenScale(label, Vec2(kHopScale), kHopSeconds).From(Vec2(1)))
          .Then(TweenLocalY(label, restY - moveValue, kHopSeconds))
          .With(TweenScale(label, Vec2(1), kHopSeconds))
          .At(kFadesAt, TweenFloat(shown, 1, 0, timeToFade, [&shown](float a) { shown.SetAlpha(a); }))
          .With(TweenScale(label, Vec2(scaleValue), timeToFade))
          .OnComplete([this] { ObjectPoolController::Instance()->RecycleMessage_HurtValue(*this); })
          .Keep()
          .Pause();
}

void Message_HurtValue::SetData(std::string_view v, bool isCritical) {
  SetData(v, isCritical ? criticalColor : normalColor);
  if (isCritical) node().SetLocalScale(criticalScale);
}

void Message_HurtValue::SetData(std::string_view v, Color c) {
  text->SetColor(c.WithAlpha(1));
  text->SetText(v);
  node().SetLocalScale(1);
  hurtValueSeq.Restart();
}
