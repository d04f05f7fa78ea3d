#pragma once

#include <string_view>

#include "engine/time/curve.h"
#include "engine/time/tween.h"
#include "ui/window/kx_awindow.h"

class UIButton;
class UIGroup;
class UIJoystick;
class UIRect;
class UIText;

// The banner that announces a wave.
class WaveStartLoader final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<UIGroup> group;
  Ref<UIText> tip;
};

// The HUD, shown for the whole of a run. It passes the joystick on to the hero; the battle pushes every
// value that it shows. A boss's life bar takes the place of the countdown, the wave and the experience.
class Panel_Game final : public KX_AWindow {
 public:
  void Describe(Fields& fields) override;

  // Both pulse during the last five seconds.
  void SetTimeText(std::string_view clock, int secondsLeft);
  void SetTimeText(int s);
  void SetWaveText(std::string_view wave);
  void ShowWaveStartPanel(UIAction callBack);

  void SetExperienceImage(float v);
  void RefreshLevelText();
  void SetScorecard();
  void ResetRecordedValue();

  void SetLifeBar(float maxLife, float nowLife);
  void TriggerHurtBackGround() { hurtBackGround_time = 0; }

  void ShowBossLifeBar() { SwapInBossBar(true); }
  void HideBossBar() { SwapInBossBar(false); }
  void SetBossBar(float min, float max);

  void HideMagnetButton();

  Ref<UIImage> experienceImage;  // collected pickups fly to it
  Ref<UIImage> lifeBarFill;
  Ref<Node> player;  // what the life bar follows

 private:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnInitEnd() override;
  void OnBeforeShow(const WindowData&) override;
  void OnUpdate() override;
  void OnLateFrame() override;

  void OnPointerDown();
  void OnPointerUp();
  void OnPlayerMoveEnable(bool active);
  void OnClickPause();
  void ToggleViewCulling();

  void PulseCountDown();
  void SwapInBossBar(bool boss);
  void AdvanceHurtFlash();

  Ref<UIJoystick> m_JoyStick;
  Ref<Node> waveTransform;
  Ref<UIText> nowLevelText;
  Ref<UIButton> pasueButton;
  Ref<Node> countDownTransform;
  Ref<UIText> countDownText;
  Ref<UIImage> countDownWarning;
  Ref<Node> experienceBar;
  Ref<UIText> levelText;
  Ref<UIImage> lifeBar;
  Ref<Node> bossBar;
  Ref<UIImage> bossBarFill;
  Ref<UIText> killNumText;
  Ref<UIText> goldNumText;
  Ref<UIImage> hurtBackGround;
  Curve hurtBackGround_Curve;     // seconds to alpha
  float hurtBackGround_time = 0;  // seconds into the flash
  Vec2 tempPos{0};                // the hero on the screen
  Ref<WaveStartLoader> waveStartLoader;
  Ref<UIRect> topRect;
  Ref<UIRect> topRightRect;
  Ref<UIButton> magnetButton;
  Ref<UIButton> debugButton_View;

  float time = 0;  // at which the hurt curve ends
  Tween sequence;  // of the banner
};
