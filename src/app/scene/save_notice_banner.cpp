#include "app/scene/save_notice_banner.h"

#include <memory>

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/scene/localized_label.h"
#include "app/scene/ui_builder.h"
#include "engine/ui/canvas.h"
#include "ui/canvas_fit.h"
#include "ui/save_notice.h"

namespace app {

void SaveNoticeBanner::Build(engine::Scene& scene) {
  auto canvasObject = std::make_unique<engine::GameObject>("NoticeCanvas", true);
  // Drawn after the game's canvas, whatever screen is on top there.
  canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 10;
  canvasObject->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080.f, 1920.f};
  canvasObject->AddComponent<game::CanvasFit>();
  auto* notice = canvasObject->AddComponent<game::SaveNotice>();
  // Near the top, clear of the score and the menu button it covers for a few seconds.
  engine::Image* backdrop = UiBuilder::Image(canvasObject.get(), "SaveNotice", GameAssets::Sprite(asset_names::kPanel),
                                             engine::Color{0.55f, 0.1f, 0.12f, 0.94f}, {0.f, 760.f}, {1000.f, 240.f});
  engine::Text* label = UiBuilder::Label(backdrop->gameObject(), "Text", "", 46, engine::Color::white(), {0.f, 0.f},
                                         {920.f, 200.f}, engine::TextAnchor::MiddleCenter, true);
  label->raycastTarget = false;
  // The sentence wraps; the longest languages take three lines of a smaller size.
  label->wrap = true;
  label->minSize = 28;
  Localize(FollowLanguageFont(label), "TxtSaveFailed");
  backdrop->gameObject()->SetActive(false);
  notice->banner = backdrop->gameObject();
  scene.AddRoot(std::move(canvasObject));
}

}  // namespace app
