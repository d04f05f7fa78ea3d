/*
 * Runs the display over the battle and passes the joystick on to the hero. Each frame OnUpdate
 * sends the stick's axes to GameUIResponse and advances the hurt flash, then OnLateFrame pins the
 * life bar to the hero. The other readings change only when an event or a caller sets them. The
 * boss bar shares its place in the run with the countdown, experience and wave displays:
 * SwapInBossBar shows either it or them.
 */
#include "screens/run/panel_game.h"

#include <algorithm>

#include "battle/player/player_cam_controller.h"
#include "battle/player/player_controller.h"
#include "battle/run/game_playing_data_controller.h"
#include "battle/run/level_controller.h"
#include "battle/run/wave_controller.h"
#include "data/text/localization_mgr.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/ui_joystick.h"
#include "engine/widgets/widgets.h"
#include "framework/core/debuger.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_response.h"
#include "framework/helpers/game_util.h"
#include "screens/menu/tip_controller.h"
#include "screens/run/panel_magnet.h"
#include "screens/run/panel_pause.h"
#include "ui/effects/ui_camera.h"
#include "ui/ui_manager.h"

REGISTER_COMPONENT(WaveStartLoader);
REGISTER_WINDOW(Panel_Game, "UI/Prefabs/Panel_Game/Panel_Game");

namespace {

constexpr int kPulseFromSecond = 5;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kBannerFadeSeconds = 0.5f;
constexpr float kBannerLeavesAt = 1;
constexpr Vec2 kLifeBarOffset{-5, -25};
constexpr float kNotchHeight = 88;

}  // namespace

void WaveStartLoader::Describe(Fields& fields) {
  fields("group", group);
  fields("tip", tip);
}

void Panel_Game::Describe(Fields& fields) {
  fields("m_JoyStick", m_JoyStick);
  fields("waveTransform", waveTransform);
  fields("nowLevelText", nowLevelText);
  fields("pasueButton", pasueButton);
  fields("countDownTransform", countDownTransform);
  fields("countDownText", countDownText);
  fields("countDownWarning", countDownWarning);
  fields("experienceBar", experienceBar);
  fields("experienceImage", experienceImage);
  fields("levelText", levelText);
  fields("lifeBar", lifeBar);
  fields("lifeBarFill", lifeBarFill);
  fields("player", player);
  fields("bossBar", bossBar);
  fields("bossBarFill", bossBarFill);
  fields("killNumText", killNumText);
  fields("goldNumText", goldNumText);
  fields("hurtBackGround", hurtBackGround);
  fields("hurtBackGround_Curve", hurtBackGround_Curve);
  fields("hurtBackGround_time", hurtBackGround_time);
  fields("waveStartLoader", waveStartLoader);
  fields("topRect", topRect);
  fields("topRightRect", topRightRect);
  fields("magnetButton", magnetButton);
  fields("debugButton_View", debugButton_View);
}

void Panel_Game::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Normal;
  property.bgMaskMode = UIWindowBgMaskMode::None;
}

void Panel_Game::OnInit() {
  m_JoyStick->pressed.Add(this, &Panel_Game::OnPointerDown);
  m_JoyStick->released.Add(this, &Panel_Game::OnPointerUp);
  GameResponse::Get().OnSetPlayerMoveEnable.Add(this, &Panel_Game::OnPlayerMoveEnable);
  pasueButton->onClick.Add(this, &Panel_Game::OnClickPause);
  magnetButton->onClick.Add([] { UIManager::Instance()->ShowWindow<Panel_Magnet>(); });

  EventDispatcher& events = *EventDispatcher::Instance();
  // SetTimeText is overloaded, so a lambda picks the form that takes a number.
  events.AddEvent(EventNameDataBase::Panel_Game_SetTimeText, this, [this](int s) { SetTimeText(s); });
  events.AddEvent(EventNameDataBase::Panel_Game_SetWaveText, this, &Panel_Game::SetWaveText);
  // Brings the countdown, experience and wave displays back after a boss.
  events.AddEvent(EventNameDataBase::WaveStart, this, &Panel_Game::HideBossBar);

  waveStartLoader->node().SetActive(false);
  ResetRecordedValue();
  debugButton_View->onClick.Add(this, &Panel_Game::ToggleViewCulling);
}

void Panel_Game::OnInitEnd() {
  if (!GameUtil::IsiPhoneX_New()) return;
  for (UIRect* group : {topRect.Get(), topRightRect.Get()}) {
    // The shift is relative: doing this at each showing would push the groups down another 88
    // every time.
    group->SetAnchoredPosition(group->AnchoredPosition() - Vec2(0, kNotchHeight));
  }
}

void Panel_Game::OnBeforeShow(const WindowData&) {
  HideBossBar();
  magnetButton->node().SetActive(!GamePlayingDataController::Instance()->isWaveMagnet);
}

void Panel_Game::OnUpdate() {
  const Vec2 axes = m_JoyStick ? m_JoyStick->Axes() : Vec2(0);
  // A stick at rest sends nothing rather than a move of zero; the end of a move is told by
  // OnPointerUp.
  if (axes != Vec2(0)) GameUIResponse::Get().OnPlayerMove(axes.x, axes.y);
  AdvanceHurtFlash();
}

// The hero and the camera have both moved by now; any earlier, the life bar would trail them.
void Panel_Game::OnLateFrame() {
  if (!player) return;
  // Two cameras are involved: the game camera takes the hero to a point on the screen, and the UI
  // camera takes that point into the space where the bar lives.
  tempPos = PlayerCamController::Instance()->mGameCamera->WorldToScreen(player->Position());
  Node& bar = lifeBar->node();
  bar.SetPosition(UIManager::Instance()->uiCamera()->currentCamera()->ScreenToWorld(tempPos));
  // Added after the world position is set, which would otherwise overwrite it, and in local units,
  // so the offset scales with the bar's parent.
  bar.SetLocalPosition(bar.LocalPosition() + kLifeBarOffset);
}

void Panel_Game::OnPointerDown() {
  if (PlayerController::APlayerController()->IsCanMove) {
    GameUIResponse::Get().OnPlayerBeginMove();
  } else {
    // Drops a press made while the hero may not move. The stick stays off until
    // OnPlayerMoveEnable(true).
    m_JoyStick->SetEnabled(false);
  }
}

void Panel_Game::OnPointerUp() {
  if (PlayerController::APlayerController()->IsCanMove) GameUIResponse::Get().OnPlayerEndMove();
}

void Panel_Game::OnPlayerMoveEnable(bool active) {
  // Centred whether movement is turned on or off, so that a stick held at that moment does not go
  // on steering.
  m_JoyStick->Recenter();
  m_JoyStick->SetEnabled(active);
}

void Panel_Game::OnClickPause() {
  UIManager::Instance()->ShowWindow<Panel_Pause>();
  Debuger::Log("点击了暂停");
}

void Panel_Game::ToggleViewCulling() {
  // A reference, so the flip below reaches the camera controller's own flag.
  bool& isOn = PlayerCamController::Instance()->isViewPlanes;
  isOn = !isOn;
  TipController::ShowTip(isOn ? "视锥体优化打开" : "视锥体优化关闭", 1);
}

// The text shown and the seconds are separate: only the seconds decide on the pulse. At 6 nothing
// happens; from 5 down each call pulses once.
void Panel_Game::SetTimeText(std::string_view clock, int secondsLeft) {
  countDownText->SetText(clock);
  if (secondsLeft <= kPulseFromSecond) PulseCountDown();
}

void Panel_Game::SetTimeText(int s) { SetTimeText(std::to_string(s), s); }

void Panel_Game::PulseCountDown() {
  // Jumps to the large, fully visible state and eases back from there. At 0.3 s the pulse is over
  // before the next one when calls come a second apart.
  countDownText->node().SetLocalScale(kPulseScale);
  countDownWarning->color.a = 1;
  TweenScale(countDownText->node(), Vec2(1), kPulseSeconds);
  TweenAlpha(*countDownWarning, 0, kPulseSeconds);
}

void Panel_Game::SetWaveText(std::string_view wave) { nowLevelText->SetText(wave); }

// The banner fades in until 0.5 s, stands until 1 s and is gone at 1.5 s; callBack runs then, not
// at the call.
void Panel_Game::ShowWaveStartPanel(UIAction callBack) {
  const std::string wave = std::to_string(WaveController::Instance()->WaveNum);
  waveStartLoader->tip->SetText(LocalizationMgr::Format("Wave {0} Start!", wave));
  waveStartLoader->node().SetActive(true);

  // The fades are the same for every wave, so they are built once and kept.
  if (!sequence) {
    UIGroup& group = *waveStartLoader->group;
    sequence = Tween::Sequence(*this).Keep();
    sequence.At(0, TweenMember(group, &UIGroup::alpha, 1, kBannerFadeSeconds).From(0.f));
    sequence.At(kBannerLeavesAt, TweenMember(group, &UIGroup::alpha, 0, kBannerFadeSeconds));
  }
  // Set anew at each call, because the kept sequence would otherwise still run the callback of an
  // earlier wave.
  sequence.OnComplete([this, callBack = std::move(callBack)] {
    // An empty callBack is allowed.
    if (callBack) callBack();
    waveStartLoader->node().SetActive(false);
  });
  sequence.Restart();
}

// A share beyond the range is cut: 1.2 shows a full bar.
void Panel_Game::SetExperienceImage(float v) { experienceImage->fill = std::clamp(v, 0.f, 1.f); }

void Panel_Game::RefreshLevelText() { levelText->SetNumber(LevelController::Instance()->level); }

void Panel_Game::SetScorecard() {
  const GamePlayingDataController& tallies = *GamePlayingDataController::Instance();
  goldNumText->SetNumber(tallies.GoldValue());
  killNumText->SetNumber(tallies.KillValue());
}

// Zeroes only the texts. The controller's tallies are untouched, and the next SetScorecard shows
// them again.
void Panel_Game::ResetRecordedValue() {
  goldNumText->SetNumber(0);
  killNumText->SetNumber(0);
}

// 30 of 120 fills a quarter of the bar.
void Panel_Game::SetLifeBar(float maxLife, float nowLife) { lifeBarFill->fill = nowLife / maxLife; }

void Panel_Game::AdvanceHurtFlash() {
  // The flash lasts as long as its curve, whose end is read on the first frame and then kept.
  if (time <= 0) time = hurtBackGround_Curve.End();
  // hurtBackGround_time is the playhead: the flash runs while it lies between 0 and the curve's
  // end, and outside that range the colour is left alone.
  if (hurtBackGround_time < 0 || hurtBackGround_time >= time) return;
  // Sampled before the playhead moves, so a flash begun at 0 shows the curve's very first value.
  hurtBackGround->color.a = hurtBackGround_Curve.At(hurtBackGround_time);
  hurtBackGround_time += Time::Delta();
}

void Panel_Game::SwapInBossBar(bool boss) {
  countDownTransform->SetActive(!boss);
  experienceBar->SetActive(!boss);
  waveTransform->SetActive(!boss);
  bossBar->SetActive(boss);
}

// Here min is the present amount and max the full one: 50 of 200 fills a quarter.
void Panel_Game::SetBossBar(float min, float max) { bossBarFill->fill = min / max; }

// Holds until the window is next shown, when OnBeforeShow decides again from isWaveMagnet.
void Panel_Game::HideMagnetButton() { magnetButton->node().SetActive(false); }
