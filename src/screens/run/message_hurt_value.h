#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/time/tween.h"

class WorldText;

// A pooled label in the battle's world: it hops, lingers, fades and returns itself to the pool.
class Message_HurtValue final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetData(std::string_view v, bool isCritical);
  // Shown opaque, whatever the colour's alpha.
  void SetData(std::string_view v, Color c);

 private:
  void Created() override;

  Ref<WorldText> text;
  Color normalColor;
  Color criticalColor;
  float criticalScale = 1;  // of the whole label
  float timeToFade = 0.5f;
  float moveValue = 0;   // the height of the hop
  float scaleValue = 1;  // reached as it fades
  Tween hurtValueSeq;
};
