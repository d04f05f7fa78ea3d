#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "screens/run/hurt_value_sequence.h"

class FloatingNumbers;
class WorldText;

// A pooled label in the battle's world: it hops, lingers, fades and returns itself to the pool. Its
// parent's FloatingNumbers draws it and plays its sequence.
class Message_HurtValue final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetData(std::string_view v, bool isCritical);
  // Shown opaque, whatever the colour's alpha.
  void SetData(std::string_view v, Color c);

 private:
  friend class FloatingNumbers;

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;
  void Show(std::string_view v, Color c, float fontSize);
  // Back into the pool.
  void SequenceEnded();

  Ref<WorldText> text;
  Color normalColor;
  Color criticalColor;
  // The text's em in world units; a critical number is drawn larger through its font, and the label
  // itself always starts at scale 1. 0 keeps the text's own size.
  float criticalFontSize = 0;
  float normalFontSize = 0;  // the text's size in the template
  float timeToFade = 0.5f;
  float moveValue = 0;   // the height of the hop
  float scaleValue = 1;  // reached as it fades
  HurtValueSequence hurtValueSeq;

  Ref<FloatingNumbers> layer;
  uint64_t ticket = 0;  // of its showing in the layer, 0 while it shows nothing
};
