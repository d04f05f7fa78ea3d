#pragma once

#include <string>

#include "engine/assets/asset.h"

// The keys, identifiers and addresses of outside services. The key and the units must never be logged.
class ServiceConfig : public Asset {
 public:
  static const ServiceConfig& Get();

  void Describe(Fields& fields) override;

  std::string appKey;
  std::string videoUnit;
  std::string interstitialUnit;
  std::string bannerUnit;
  std::string rectangleUnit;

  std::string termsOfServicePage;
  std::string privacyPolicyPage;
  std::string emailaddres;
  std::string storePage;  // a store identifier is appended
  std::string AndroidCommentID;
  std::string IOSCommentID;

  int eventFileBytes = 0;  // the most that each local event file holds
};
