/*
 * Starts an endless spin when the window is about to show and discards it when it is about to
 * hide.
 */
#include "screens/unopened/panel_net_loading.h"

#include "engine/engine.h"
#include "engine/time/tween.h"
#include "engine/widgets/widgets.h"

REGISTER_WINDOW(Panel_NetLoading, "UI/Prefabs/Panel_NetLoading/Panel_NetLoading");

void Panel_NetLoading::Describe(Fields& fields) { fields("m_loadingImg", m_loadingImg); }

void Panel_NetLoading::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Top3;
  property.bgMaskMode = UIWindowBgMaskMode::Normal;
}

void Panel_NetLoading::OnBeforeShow(const WindowData&) {
  Node& spinner = m_loadingImg->node();
  spinner.SetActive(true);
  // An endless tween never finishes by itself, so one left over would turn the node together with
  // the new one. The angle then restarts at 0 to make each loop a full turn.
  DiscardTweensOf(spinner);
  spinner.SetLocalRotation(0);
  TweenRotation(spinner, 360, 1).WithEase(Ease::Linear).Loops(kForever);
}

void Panel_NetLoading::OnBeforeHide(const WindowData&) {
  m_loadingImg->node().SetActive(false);
  DiscardTweensOf(m_loadingImg->node());
}
