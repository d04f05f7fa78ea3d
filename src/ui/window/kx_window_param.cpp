/*
 * Carries named values and actions to a window, in two separate maps looked up by key.
 */
#include "ui/window/kx_window_param.h"

KX_WindowParam::KX_WindowParam(std::string name, std::any data, const Values& values)
    : name(std::move(name)), data(std::move(data)) {
  for (const auto& [key, value] : values) Add(key, value);
}

// Gives a copy. A missing key and a stored empty value look alike here; ContainsKey tells them
// apart.
std::any KX_WindowParam::operator[](std::string_view key) const {
  const auto found = m_DicDatas.find(key);
  return found == m_DicDatas.end() ? std::any() : found->second;
}

void KX_WindowParam::Add(const std::string& key, std::any value) {
  if (!key.empty()) m_DicDatas[key] = std::move(value);
}

void KX_WindowParam::AddAction(const std::string& key, std::function<void()> action) {
  // An empty action is ignored too, and leaves an earlier one in place.
  if (!key.empty() && action) m_DicActions[key] = std::move(action);
}

std::function<void()> KX_WindowParam::GetAction(std::string_view key) const {
  const auto found = m_DicActions.find(key);
  return found == m_DicActions.end() ? nullptr : found->second;
}
