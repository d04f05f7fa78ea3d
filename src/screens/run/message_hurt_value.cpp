/*
 * Dresses a label and hands it to its FloatingNumbers layer. Both SetData overloads end in Show,
 * which sets the text up before the layer is told to show it; being enabled, disabled or destroyed
 * is passed on to the same layer.
 */
#include "screens/run/message_hurt_value.h"

#include "battle/pools/object_pool_controller.h"
#include "engine/engine.h"
#include "engine/text/world_text.h"
#include "screens/run/floating_numbers.h"

REGISTER_COMPONENT(Message_HurtValue);

void Message_HurtValue::Describe(Fields& fields) {
  fields("text", text);
  fields("normalColor", normalColor);
  fields("criticalColor", criticalColor);
  fields("criticalFontSize", criticalFontSize);
  fields("timeToFade", timeToFade);
  fields("moveValue", moveValue);
  fields("scaleValue", scaleValue);
}

// The text keeps the glyphs and looks; the layer draws them.
void Message_HurtValue::Created() {
  hurtValueSeq = HurtValueSequence(text->node().LocalPosition().y, moveValue, scaleValue, timeToFade);
  // Read before Show first changes the size, or a critical size could be taken for the normal one.
  normalFontSize = text->Style().size;
  if (criticalFontSize <= 0) criticalFontSize = normalFontSize;
  text->SetEnabled(false);
}

void Message_HurtValue::Enabled() {
  // There is no layer until the first Show.
  if (layer) layer->SetHidden(*this, false);
}

void Message_HurtValue::Disabled() {
  if (layer) layer->SetHidden(*this, true);
}

void Message_HurtValue::Destroyed() {
  if (layer) layer->Forget(*this);
}

void Message_HurtValue::SetData(std::string_view v, bool isCritical) {
  Show(v, isCritical ? criticalColor : normalColor, isCritical ? criticalFontSize : normalFontSize);
}

void Message_HurtValue::SetData(std::string_view v, Color c) { Show(v, c, normalFontSize); }

void Message_HurtValue::Show(std::string_view v, Color c, float fontSize) {
  text->SetColor(c.WithAlpha(1));
  text->SetText(v);
  // Set on each showing: a normal number after a critical one must shrink back.
  text->SetSize(fontSize);
  node().SetLocalScale(1);
  // Looked up once and then kept; a label without a parent uses its own node.
  if (!layer) layer = &FloatingNumbers::Of(node().Parent() ? *node().Parent() : node(), *text);
  layer->Show(*this);
}

void Message_HurtValue::SequenceEnded() { ObjectPoolController::Instance()->RecycleMessage_HurtValue(*this); }
