/*
 * Loads the settings for outside services from a resource and maps its entries to members.
 */
#include "services/service_config.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/core/errors.h"

REGISTER_TABLE(ServiceConfig);

const ServiceConfig& ServiceConfig::Get() {
  const auto* config = LoadResource<ServiceConfig>("Config/Services");
  // Callers get a reference and need no null check, since a missing file ends in this exception.
  if (!config) throw FatalError("Config/Services.yaml is missing");
  return *config;
}

void ServiceConfig::Describe(Fields& fields) {
  fields("appKey", appKey);
  fields("videoUnit", videoUnit);
  fields("interstitialUnit", interstitialUnit);
  fields("bannerUnit", bannerUnit);
  fields("rectangleUnit", rectangleUnit);
  fields("termsOfServicePage", termsOfServicePage);
  fields("privacyPolicyPage", privacyPolicyPage);
  fields("emailaddres", emailaddres);
  fields("storePage", storePage);
  fields("AndroidCommentID", AndroidCommentID);
  fields("IOSCommentID", IOSCommentID);
  // If this stays at its default of 0, EventFile empties an existing file before each write, so
  // only the newest line remains.
  fields("eventFileBytes", eventFileBytes);
}
