#pragma once

#include <string_view>

#include "framework/core/scene_singleton.h"
#include "services/analytics/event_parameters.h"

// The events that are sent only once: at each start of the game, and after a profile's first minute.
class UniqueEventMgr : public SceneSingleton<UniqueEventMgr> {
 public:
  static constexpr std::string_view first_open_game = "s_user_start_game";
  static constexpr std::string_view first_1Min = "s_user_1min";
  static constexpr std::string_view first_fail_ad = "s_user_first_ad_fail";
  static constexpr std::string_view touch_bed = "s_touch_bed";

  void Send_1MinEvent();
  // These two are switched off.
  static void SendFirstAdFail() {}
  static void SendTouchBed() {}

 protected:
  void OnInit() override;

 private:
  void Send(std::string_view name);
  Routine CountPlayTime();

  EventParameters _TempDic;
};
