/*
 * Starts the ad network, creates the video and interstitial wrappers when it reports that it is
 * up, and forwards requests to them. A null wrapper pointer means the format is unavailable, and
 * the request then yields false, a default Rect or nothing. The banner and rectangle pointers stay
 * null, so those requests end here.
 */
#include "services/ads/ad_t_mgr.h"

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "services/ads/full_screen_ads.h"
#include "services/providers.h"
#include "services/service_config.h"

void AdTMgr::Initialize(std::function<void(bool)> onComplete) {
  onInitComplete = std::move(onComplete);
  AdNetwork& network = *TheProviders().ads;
  // Listens before calling Start, so that a network that raises the notice at once is still heard.
  network.started.Add(
      this, [self = Ref<AdTMgr>(this)] { MainThreadQueue::Post([self] { self->CreateWrappers(); }); });
  network.Start(ServiceConfig::Get().appKey);
}

void AdTMgr::CreateWrappers() {
  m_VideoImp = AdtVideo::Instance();
  m_InterstitialImp = AdtInterstitial::Instance();
  // Comes after both assignments, because the completion may register a callback, which reaches
  // only wrappers already set.
  if (onInitComplete) onInitComplete(true);
  Log::Info("MyLog AdtInitListener.onSuccess()");
}

// Does not remember the callback: a wrapper that is null now will not get it later.
void AdTMgr::RegisterCallBack(ISDKMediatonCallBack& callback) {
  if (m_VideoImp) m_VideoImp->RegisterCallBack(callback);
  if (m_InterstitialImp) m_InterstitialImp->RegisterCallBack(callback);
  if (m_BannerImp) m_BannerImp->RegisterCallBack(callback);
}

bool AdTMgr::IsCanPlayVideo(std::string_view) { return m_VideoImp && m_VideoImp->IsReady(); }

bool AdTMgr::ShowVideo(std::string_view) { return m_VideoImp && m_VideoImp->ShowVideo(); }

bool AdTMgr::IsCanShowInterstitialAD(std::string_view) {
  return m_InterstitialImp && m_InterstitialImp->IsReady();
}

bool AdTMgr::ShowInterstitialAD(std::string_view) {
  return m_InterstitialImp && m_InterstitialImp->ShowInterstitial();
}

bool AdTMgr::ShowOrHideBanner(bool show) {
  if (!m_BannerImp) return false;
  show ? m_BannerImp->Show() : m_BannerImp->Hide();
  return true;
}

void AdTMgr::ShowOrHideMrec(bool show) {
  if (m_MrecImp) show ? m_MrecImp->Show() : m_MrecImp->Hide();
}

Rect AdTMgr::GetMrecRect() { return m_MrecImp ? m_MrecImp->GetRect() : Rect{}; }

bool AdTMgr::IsMrecReady() { return m_MrecImp && m_MrecImp->IsReady(); }

void AdTMgr::OnGDPRChange(bool flag) { TheProviders().ads->SetConsent(flag); }
