#pragma once

#include "screens/run/message_hurt_value.h"
#include "ui/window/kx_awindow.h"

// Answers the events for damage, healing, gold and dodges with a floating label. It is always shown, and
// has nothing to show itself.
class Panel_Message final : public KX_AWindow {
 public:
  void Describe(Fields& fields) override;

  Ref<Message_HurtValue> message_HurtValue;  // what the label pool copies

 private:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
};
