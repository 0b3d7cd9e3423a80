#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "../../game/game_fixture.h"
#include "../service_files.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/state/trush_manager.h"
#include "services/ads/bad.h"
#include "services/ads/house_ad_panel.h"
#include "services/ads/local_ad_network.h"
#include "services/ads/rad.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/data_manager.h"
#include "services/analytics/local_analytics.h"

namespace game::testing {

/// The headless game with the trash, the house advertisement panel, the advertising
/// components on the local ad network (filling the units `fill` names, as TESSARO_AD_FILL
/// would) and local analytics logging to a folder of the test's own.
class AdScene : public GameFixture {
 protected:
  static constexpr engine::Vector2 kTrashCentre{420.f, -300.f};
  static constexpr engine::Vector2 kCloseButton{0.f, -700.f};

  explicit AdScene(const std::string& fill = "all") {
    BuildTrash();
    BuildPanel();
    analyticsLog = folder.path() / "analytics.jsonl";
    auto* analytics = engine.scene().CreateRoot("AnalyticsManager")->AddComponent<AnalyticsManager>();
    analytics->service = std::make_shared<LocalAnalytics>(analyticsLog.string());
    engine.scene().CreateRoot("DataManager")->AddComponent<DataManager>();

    LocalAdSettings settings;
    settings.ParseFill(fill);
    auto owned = std::make_unique<LocalAdNetwork>(settings);
    network = owned.get();
    engine::GameObject* ads = engine.scene().CreateRoot("Ads");
    banner = canvas->CreateChild("Banner");
    bad = ads->AddComponent<BAD>();
    bad->sdk = std::move(owned);
    bad->bannerImg = banner;
    rad = ads->AddComponent<RAD>();
    StartGame();
  }

  void BuildTrash() {
    engine::GameObject* button = gameArea->CreateChild("TrashBtn");
    button->transform().Place({0.5f, 0.5f}, kTrashCentre, {160.f, 160.f});
    button->AddComponent<engine::Image>()->raycastTarget = false;
    button->AddComponent<engine::BoxCollider2D>()->size = {160.f, 160.f};
    engine::GameObject* gauge = gameArea->CreateChild("TrashGauge");
    gauge->transform().Place({0.5f, 0.5f}, {420.f, -180.f}, {160.f, 30.f});
    trash = gauge->AddComponent<TrushManager>();
    trash->trash = gauge->AddComponent<engine::Slider>();
    trash->trashImg = button->CreateChild("Normal");
    trash->trashvideoImg = button->CreateChild("Video");
    trash->colorImage = button->GetComponent<engine::Image>();
  }

  // The panel's working parts; its authored look is the scene's.
  void BuildPanel() {
    engine::GameObject* root = canvas->CreateChild("RewardedAdPanel");
    root->transform().Stretch();
    panel = root->AddComponent<HouseAdPanel>();
    engine::GameObject* content = root->CreateChild("RewardedAd-Content");
    content->transform().Stretch();
    content->AddComponent<engine::Image>()->color = {0.f, 0.f, 0.f, 0.9f};
    panel->content = content;
    engine::GameObject* badge = content->CreateChild("Countdown");
    panel->countdownBadge = badge;
    panel->countdownText = badge->AddComponent<engine::Text>();
    engine::GameObject* progress = content->CreateChild("Progress");
    panel->progressBar = progress->AddComponent<engine::Image>();
    engine::GameObject* close = content->CreateChild("Close");
    close->transform().Place({0.5f, 0.5f}, kCloseButton, {400.f, 120.f});
    close->AddComponent<engine::Image>();
    panel->closeButton = close->AddComponent<engine::Button>();
    panel->closeLabel = close->CreateChild("Label")->AddComponent<engine::Text>();
    for (int mode = 0; mode < 3; ++mode) panel->modeCards[mode] = content->CreateChild("Card" + std::to_string(mode));
    panel->cardSlots = {engine::Vector2{0.f, 300.f}, engine::Vector2{0.f, -100.f}};
    content->SetActive(false);
  }

  /// Drops the piece of slot k on the trash through the pointer.
  void Throw(int k) {
    Inject(engine::PointerEvent::Phase::Down, SlotCenter(k));
    engine.Step();
    HoverAt(kTrashCentre + engine::Vector2{20.f, 0.f});
    ReleaseAt(kTrashCentre);
  }
  /// Two throws: the gauge is full.
  void FillTrash() {
    for (int n = 0; n < 2; ++n) {
      PutPiece(0, "Single");
      engine.Step();
      Throw(0);
    }
  }
  /// A press and release on the panel's close button.
  void PressClose() {
    Inject(engine::PointerEvent::Phase::Down, kCloseButton);
    engine.Step();
    Inject(engine::PointerEvent::Phase::Up, kCloseButton);
    engine.Step();
  }

  TempFolder folder;
  std::filesystem::path analyticsLog;
  LocalAdNetwork* network = nullptr;
  engine::GameObject* banner = nullptr;
  BAD* bad = nullptr;
  RAD* rad = nullptr;
  TrushManager* trash = nullptr;
  HouseAdPanel* panel = nullptr;
};

}  // namespace game::testing
