/*
 * Stands between the game and the mediation service, and passes requests on once isInit is set.
 * InitSDKManager returns true without waiting for that, having started the analytics alongside.
 * Results travel the other way, through the callbacks at the end, to whichever function was
 * registered last.
 */
#include "services/ads/ad_mediation_sdk.h"

#include "engine/core/log.h"
#include "services/ads/ad_t_mgr.h"
#include "services/analytics/event_mgr.h"
#include "services/analytics/sdk_third_part.h"

bool ADMediation_SDK::InitSDKManager(std::function<void()> onComplete) {
  m_adMediation = AdTMgr::Instance();
  m_adMediation->Initialize([this, onComplete = std::move(onComplete)](bool) {
    isInit = true;
    if (onComplete) onComplete();
    // Has to wait until now: AdTMgr hands the callback only to wrappers that exist, and it makes
    // them just before it runs this completion.
    m_adMediation->RegisterCallBack(*this);
  });

  Log::Info("Init SDK_ThirdPart");
  SDK_ThirdPart::Init();
  Log::Info("Init SDK_ThirdPart end");
  return true;
}

bool ADMediation_SDK::IsCanPlayVideo() {
  if (!isInit) return false;
  const bool can = m_adMediation->IsCanPlayVideo("");
  // Every query after the start sends an event, so asking repeatedly also reports repeatedly.
  EventMgr::SendCanWatchVideo(can);
  return can;
}

bool ADMediation_SDK::ShowRewardVideo() {
  if (!isInit) return false;
  // Sent ahead of the request, so it counts attempts, whatever ShowVideo then returns.
  EventMgr::SendWatchVideo();
  return m_adMediation->ShowVideo("");
}

bool ADMediation_SDK::IsCanShowInterstitialAD() {
  if (!isInit) return false;
  const bool can = m_adMediation->IsCanShowInterstitialAD("");
  EventMgr::SendCanWatchInsert(can);
  return can;
}

bool ADMediation_SDK::ShowInterstitialAD() {
  if (!isInit) return false;
  EventMgr::SendWatchInsert();
  return m_adMediation->ShowInterstitialAD("");
}

bool ADMediation_SDK::ShowOrHideBannerAD(bool flag) {
  return isInit && m_adMediation->ShowOrHideBanner(flag);
}

void ADMediation_SDK::ShowOrHideMrec(bool show) {
  if (isInit) m_adMediation->ShowOrHideMrec(show);
}

Rect ADMediation_SDK::GetMrecRect() { return isInit ? m_adMediation->GetMrecRect() : Rect{}; }

bool ADMediation_SDK::IsMrecReady() { return isInit && m_adMediation->IsMrecReady(); }

// These two call a copy, since a completion may register the next one.
void ADMediation_SDK::OnVideoFinished(bool success) {
  if (const auto completion = onVideoFinished) completion(success);
}

void ADMediation_SDK::OnInterstitialFinished(bool success) {
  if (const auto completion = onInterstitialFinished) completion(success);
}

void ADMediation_SDK::OnBannerClosed() {
  if (OnBanerClosed) OnBanerClosed();
}
