#include "ui/controls/localization_text.h"

#include "data/text/localization_mgr.h"
#include "engine/assets/fields.h"

REGISTER_COMPONENT(LocalizationText);

namespace {

void Trim(std::string& text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  text.erase(text.find_last_not_of(kWhiteSpace) + 1);
  text.erase(0, text.find_first_not_of(kWhiteSpace));
}

}  // namespace

void LocalizationText::Describe(Fields& fields) {
  UIText::Describe(fields);
  fields("key", m_KeyString);
}

const std::string& LocalizationText::Text() {
  if (!m_KeyString.empty()) text = LookUp();
  return text;
}

void LocalizationText::SetKeyString(std::string_view key) {
  m_KeyString = key;
  Trim(m_KeyString);
  SetText(LookUp());
}

void LocalizationText::Enabled() {
  Trim(m_KeyString);
  UIText::Enabled();
  LocalizationMgr::OnLocalLize().Add(this, &LocalizationText::OnLocalLize);
}

void LocalizationText::Disabled() {
  LocalizationMgr::OnLocalLize().Remove(this, &LocalizationText::OnLocalLize);
}

const std::string& LocalizationText::LookUp() const {
  const std::string* found = LocalizationMgr::FindString(m_KeyString);
  return found ? *found : m_KeyString;
}

void LocalizationText::OnLocalLize() {
  if (!m_KeyString.empty()) SetText(LookUp());
}
