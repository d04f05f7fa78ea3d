#include "ui/controls/kx_btn_control.h"

#include "engine/time/time.h"
#include "engine/widgets/ui_button.h"

REGISTER_COMPONENT(KX_BtnControl);

void KX_BtnControl::AddClickInterval(UIButton* button, float interval) {
  if (!button) return;
  button->SetInteractable(false);
  std::erase_if(m_btnList, [button](const BtnItem& item) { return item.btn.Get() == button; });
  m_btnList.push_back({.btn = button, .interval = interval});
}

void KX_BtnControl::Frame() {
  const auto isOver = [](const BtnItem& item) { return item.timer >= item.interval - Time::kTolerance; };
  for (BtnItem& item : m_btnList) {
    item.timer += Time::Delta();
    if (isOver(item) && item.btn) item.btn->SetInteractable(true);
  }
  std::erase_if(m_btnList, isOver);
}
