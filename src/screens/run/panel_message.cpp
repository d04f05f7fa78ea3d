/*
 * Turns three events into floating labels taken from the object pool. Numbers go through
 * ShowNumber and ready text through a lambda, and both end in LabelAt and the label's SetData.
 */
#include "screens/run/panel_message.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/pools/object_pool_controller.h"
#include "engine/engine.h"
#include "framework/events/event_dispatcher.h"

REGISTER_WINDOW(Panel_Message, "UI/Prefabs/Panel_Message/Panel_Message");

namespace {

Message_HurtValue& LabelAt(Vec2 position) {
  Node& label = ObjectPoolController::Instance()->GetMessage_HurtValue();
  label.SetPosition(position);
  return *label.Get<Message_HurtValue>();
}

// The style is a colour, or whether the hit was critical.
template <class Style>
void ShowNumber(float value, Vec2 position, Style style) {
  // Rounds down before the conversion, so 12.9 shows as 12 and 0.4 as 0. The digits live in this
  // local buffer, and SetData receives a view of them that is valid only until ShowNumber returns.
  const fmt::format_int digits(std::llround(std::floor(value)));
  LabelAt(position).SetData({digits.data(), digits.size()}, style);
}

}  // namespace

void Panel_Message::Describe(Fields& fields) { fields("message_HurtValue", message_HurtValue); }

void Panel_Message::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Normal2;
  property.bgMaskMode = UIWindowBgMaskMode::None;
}

void Panel_Message::OnInit() {
  using enum EventNameDataBase;
  EventDispatcher& events = *EventDispatcher::Instance();
  // The template argument has to match the event's last argument: a bool for a critical hit here,
  // a Color for the custom event.
  events.AddEvent(Panel_Message_ShowHurtValue, this, std::function(ShowNumber<bool>));
  events.AddEvent(Panel_Message_ShowHurtValue_Custom, this, std::function(ShowNumber<Color>));
  events.AddEvent(
      Panel_Message_ShowHurtValue_Custom_String, this,
      [](std::string_view text, Vec2 position, Color color) { LabelAt(position).SetData(text, color); });
}
