/*
 * Brings analytics up in a chain: Start asks for the dependency check, the answer arrives later in
 * OnDependencyAnswer, and only Available leads on to InitializeAnalytics, which opens DataManager.
 * The service is held here by a shared pointer, while DataManager gets a weak one.
 */
#include "services/analytics/analytics_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "services/analytics/data_manager.h"
#include "services/analytics/local_analytics.h"

namespace game {

AnalyticsManager::AnalyticsManager() : service(std::make_shared<LocalAnalytics>()) {}

void AnalyticsManager::Start() {
  if (!service) return;
  // The answer may come after this component is destroyed; the reference then tests false.
  engine::Ref<AnalyticsManager> self(this);
  service->CheckDependencies([self](DependencyStatus status) {
    if (self) self->OnDependencyAnswer(status);
  });
}

void AnalyticsManager::OnDependencyAnswer(DependencyStatus status) {
  dependencyStatus = status;
  if (status == DependencyStatus::Available) {
    InitializeAnalytics();
  } else {
    engine::LogError("services", "Could not resolve all analytics dependencies: {}", DependencyStatusName(status));
  }
}

void AnalyticsManager::InitializeAnalytics() {
  // Has to come first: the local service writes no lines while collection is off, so the property
  // and the identifier would go unrecorded.
  service->SetAnalyticsCollectionEnabled(true);
  service->SetUserProperty("sign_up_method", kSignUpMethod);
  service->SetUserId(GetDeviceID());
  analyticsInitialized = true;
  if (DataManager* data = DataManager::instance) {
    data->service = service;
    data->isReady = true;
  }
}

std::string AnalyticsManager::GetDeviceID() const {
  // The identifier may be made on first use (no machine id, data folder not ready yet).
  try {
    return engine::Application::deviceUniqueIdentifier();
  } catch (const std::exception& error) {
    engine::LogDebug("services", "device identifier, second try: {}", error.what());
    // A second failure is not caught here and reaches the caller.
    return engine::Application::deviceUniqueIdentifier();
  }
}

}  // namespace game
