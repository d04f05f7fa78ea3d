#pragma once

#include "ui/window/kx_awindow.h"

// A spinner over everything else. Nothing opens it.
class Panel_NetLoading final : public KX_AWindow {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnBeforeShow(const WindowData&) override;
  void OnBeforeHide(const WindowData&) override;

  Ref<UIImage> m_loadingImg;
};
