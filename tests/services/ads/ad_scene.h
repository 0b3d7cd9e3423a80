#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "../../common/scene_game_test.h"
#include "../service_files.h"
#include "engine/ui/button.h"
#include "game/state/trush_manager.h"
#include "services/ads/bad.h"
#include "services/ads/house_ad_panel.h"
#include "services/ads/local_ad_network.h"
#include "services/ads/rad.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/local_analytics.h"

namespace game::testing {

/// The real scene with its advertising components on the local ad network (filling the
/// units `fill` names, as TESSARO_AD_FILL would) and local analytics logging to a folder of
/// the test's own, swapped in before anything starts; a plain game is open.
class AdScene : public SceneGameTest {
 protected:
  explicit AdScene(const std::string& fill = "all") : SceneGameTest(Unstarted()) {
    analyticsLog = folder.path() / "analytics.jsonl";
    engine.scene().Find("AnalyticsManager")->GetComponent<AnalyticsManager>()->service =
        std::make_shared<LocalAnalytics>(analyticsLog.string());
    LocalAdSettings settings;
    settings.ParseFill(fill);
    auto owned = std::make_unique<LocalAdNetwork>(settings);
    network = owned.get();
    bad = engine.scene().Find("BAD")->GetComponent<BAD>();
    bad->sdk = std::move(owned);
    banner = bad->bannerImg.get();
    rad = engine.scene().Find("RAD")->GetComponent<RAD>();
    panel = HouseAdPanel::instance;
    engine.Step();
    StartGame();
  }

  static SceneOptions Unstarted() {
    SceneOptions options;
    options.startNow = false;
    return options;
  }
  [[nodiscard]] engine::Vector2 TrashCentre() const { return trash->gameObject()->transform().position().xy(); }
  [[nodiscard]] engine::Vector2 CloseButton() const {
    return panel->closeButton->gameObject()->transform().position().xy();
  }

  /// Drops the piece of slot k on the trash through the pointer.
  void Throw(int k) {
    PickUp(k);
    HoverAt(TrashCentre() + engine::Vector2{20.f, 0.f});
    ReleaseAt(TrashCentre());
  }
  /// Two throws: the gauge is full.
  void FillTrash() {
    for (int n = 0; n < 2; ++n) {
      PutPiece(0, kDot);
      engine.Step();
      Throw(0);
    }
  }
  /// A press and release on the panel's close button.
  void PressClose() {
    Inject(engine::PointerEvent::Phase::Down, CloseButton());
    engine.Step();
    Inject(engine::PointerEvent::Phase::Up, CloseButton());
    engine.Step();
  }

  TempFolder folder;
  std::filesystem::path analyticsLog;
  LocalAdNetwork* network = nullptr;
  engine::GameObject* banner = nullptr;
  BAD* bad = nullptr;
  RAD* rad = nullptr;
  HouseAdPanel* panel = nullptr;
};

}  // namespace game::testing
