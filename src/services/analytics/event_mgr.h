#pragma once

#include <string_view>

#include "data/enums.h"
#include "framework/core/kx_singleton.h"
#include "services/ads/ad_placements.h"
#include "services/analytics/event_parameters.h"

enum class BtnClickType {
  Page_Battle = 1,
  Page_Rank,
  Page_Rank_GoldUpgrade,
  Page_RankOffline,
  Page_Training,
  Page_Training_Upgrade,
  Page_Shop,
  Shop_Buy,
  Shop_GetGold,
  Shop_GetEnergy,
  Shop_GoldForEnergy,
  Battle_ChooseOne,
  Battle_Fail,
  Battle_Magnet,
};

// One sender for each analytics event of the game. All are fire and forget.
class EventMgr : public KXSingleton<EventMgr> {
 public:
  static void SendDAUEvent();
  static void SendLevelStart(std::string_view level, WaveType map);
  static void SendLevelFinish(std::string_view level, bool success, WaveType map);
  static void SendBtnClickEvent(BtnClickType kind);

  static void SendAdLoadFailReason(std::string_view adType, std::string_view reason);
  static void SendCanWatchVideo(bool can);
  static void SendWatchVideo();
  static void SendCanWatchInsert(bool can);
  static void SendWatchInsert();
  static void SendUserClickVideoAd(AdVideoSceneName placement);
  static void SendUserClickVideoFail(AdVideoSceneName placement);
  static void SendUserTriggerInsertAd(AdInsertSceneName placement);
  static void SendUserTriggerInsertFail(AdInsertSceneName placement);
  static void SendVideoImp();
  static void SendInterstialImp();

  static void SendCommonEvent(std::string_view name, EventParameters& parameters);

  // App events go to the social service alone, and are dropped while it is not ready.
  static void SendStandard_AdClick(std::string_view adType);
  static void SendStandard_AdCompression(std::string_view adType);
  static void SendStandard_ActivedApp();
  static void SendStandard_Rated(int count);
  static void SendStandard_UnlockedAchievement();
  static void SendStandard_CompletedTutorial();

 private:
  // Empties eventDict and puts these in.
  static EventParameters& Fill(std::initializer_list<EventParameters::Entry> parameters = {});

  EventParameters eventDict;
  float recordLevelStartTime = 0;  // scaled seconds
};
