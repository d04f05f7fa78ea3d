#pragma once

#include <string_view>

#include "engine/scene/component.h"

class UIText;

// Keeps the label on its node from breaking a line at a space.
class KXTextSpaceFixed final : public Component {
 public:
  static constexpr std::string_view kno_breaking_space = "\u00A0";

 private:
  void Created() override;

  void JoinWords();

  Ref<UIText> m_Text;
};
