/*
 * Decides when the game's screens get an advertisement and passes the request to ADMediation_SDK.
 * Videos and interstitials share one counter, interRuntimeRecord: triggers raise it, and a video
 * watched to its end lowers it, which puts the next interstitial off.
 */
#include "services/ads/ad_mgr.h"

#include "data/profile/game_save_controller.h"
#include "engine/core/log.h"
#include "screens/menu/tip_controller.h"
#include "services/ads/ad_mediation_sdk.h"
#include "services/analytics/unique_event_mgr.h"

bool AdMgr::IsCanPlayVideo() {
  if (ADMediation_SDK::Instance()->IsCanPlayVideo()) return true;
  TipController::ShowMessage("Video Not Ready");
  UniqueEventMgr::SendFirstAdFail();
  return false;
}

void AdMgr::ShowRewardVideo(std::function<void(bool)> onFinish) {
  ADMediation_SDK::Instance()->RegisterVideoCallBack([onFinish = std::move(onFinish)](bool success) {
    int& triggers = Instance()->interRuntimeRecord;
    // Stops at zero, so watching many videos cannot build up credit.
    if (success && triggers > 0) --triggers;
    if (onFinish) onFinish(success);
  });
  ADMediation_SDK::Instance()->ShowRewardVideo();
}

bool AdMgr::IsCanShowInterstitialAD() { return ADMediation_SDK::Instance()->IsCanShowInterstitialAD(); }

void AdMgr::ShowInterstitialAD(const std::function<void(bool)>&) {
  // New players are left in peace until they have cleared a map.
  if (!GameSaveController::Instance()->IsUnLockBigLevel(WaveType::Desert)) return;
  int& triggers = Instance()->interRuntimeRecord;
  // The counter starts at 2, so the first counted trigger makes 3 and shows one; the next two make
  // 1 and 2 and return.
  if (++triggers <= interCountCd) return;
  triggers = 0;
  ADMediation_SDK::Instance()->ShowInterstitialAD();
}

void AdMgr::ShowOrHideBannerAD(bool show) {
  Log::Info("调用显示插屏------------{}", show ? "True" : "False");
  ADMediation_SDK::Instance()->ShowOrHideMrec(show);
}
