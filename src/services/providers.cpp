/*
 * Fills the set of outside services with the local implementations.
 */
#include "services/providers.h"

#include "services/local/local_ad_network.h"
#include "services/local/local_event_services.h"

Providers::Providers()
    : ads(std::make_unique<LocalAdNetwork>()),
      analytics(std::make_unique<LocalAnalytics>()),
      social(std::make_unique<LocalSocial>()) {}

// Defined here because unique_ptr needs the complete service types to delete them, and the header
// only declares them.
Providers::~Providers() = default;
