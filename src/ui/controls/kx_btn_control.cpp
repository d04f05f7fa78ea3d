/*
 * Disables a button and enables it again after an interval. AddClickInterval puts the button on a
 * list, and Frame advances the timers and drops the entries that are over.
 */
#include "ui/controls/kx_btn_control.h"

#include <algorithm>

#include "engine/time/time.h"
#include "engine/widgets/ui_button.h"

REGISTER_COMPONENT(KX_BtnControl);

void KX_BtnControl::AddClickInterval(UIButton* button, float interval) {
  if (!button) return;
  button->SetInteractable(false);
  const auto listed =
      std::ranges::find_if(m_btnList, [button](const BtnItem& item) { return item.btn.Get() == button; });
  if (listed == m_btnList.end()) return m_btnList.push_back({.btn = button, .interval = interval});
  listed->timer = 0;
  listed->interval = interval;
}

void KX_BtnControl::Frame() {
  const auto isOver = [](const BtnItem& item) { return item.timer >= item.interval - Time::kTolerance; };
  for (BtnItem& item : m_btnList) {
    item.timer += Time::Delta();
    // The button may be gone by now. Its entry is still erased below, by the same test, so a
    // button is enabled once per wait.
    if (isOver(item) && item.btn) item.btn->SetInteractable(true);
  }
  std::erase_if(m_btnList, isOver);
}
