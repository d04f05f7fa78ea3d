#pragma once

#include "engine/widgets/ui_text.h"

// A label that shows its key's text in the current language, or the key when the table lacks it.
// Without a key it is an ordinary label. In content the key is `key`.
class LocalizationText final : public UIText {
 public:
  void Describe(Fields& fields) override;
  const std::string& Text() override;

  const std::string& keyString() const { return m_KeyString; }
  void SetKeyString(std::string_view key);

 private:
  void Enabled() override;
  void Disabled() override;

  const std::string& LookUp() const;
  void OnLocalLize();

  std::string m_KeyString;
};
