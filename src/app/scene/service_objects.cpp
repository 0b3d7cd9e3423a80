/*
 * Creates the objects behind the scene's services: a banner strip and the advertisement panel on
 * the canvas, then one root object per manager. The managers are attached without further setup,
 * except for the banner, which is handed to BAD. Nothing is returned, so other code has to reach
 * the managers by its own means.
 */
#include "app/scene/service_objects.h"

#include "app/scene/rewarded_ad_panel.h"
#include "app/scene/ui_builder.h"
#include "services/ads/bad.h"
#include "services/ads/rad.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/data_manager.h"
#include "services/analytics/date_time_manager.h"
#include "services/analytics/tracking_permission.h"
#include "services/notifications/notification.h"

namespace app {

void ServiceObjects::Build(engine::Scene& scene, engine::GameObject* canvas) {
  engine::GameObject* banner = UiBuilder::Rect(canvas, "BannerImg", {0.f, 0.f}, {1080.f, 168.f});
  // Anchored to the bottom centre; a centre 84 units up, half the height of 168, puts the strip's
  // lower edge on the canvas's edge.
  banner->transform().Place({0.5f, 0.f}, {0.f, 84.f}, {1080.f, 168.f});
  RewardedAdPanel::Build(canvas);

  auto* bad = scene.CreateRoot("BAD")->AddComponent<game::BAD>();
  bad->bannerImg = banner;
  scene.CreateRoot("RAD")->AddComponent<game::RAD>();
  scene.CreateRoot("Notification")->AddComponent<game::Notification>();
  scene.CreateRoot("AnalyticsManager")->AddComponent<game::AnalyticsManager>();
  scene.CreateRoot("DataManager")->AddComponent<game::DataManager>();
  scene.CreateRoot("DateTimeManager")->AddComponent<game::DateTimeManager>();
  scene.CreateRoot("TrackingPermission")->AddComponent<game::TrackingPermission>();
}

}  // namespace app
