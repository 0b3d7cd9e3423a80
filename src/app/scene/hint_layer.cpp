/*
 * Builds the parts the hint coach works with and hands them to one `HintCoach` placed on the
 * screen's content: five ghost cells, the hint button and the first-hint notice. Ghosts and notice
 * start inactive and wait for the coach to show them. A press on the button finds the coach
 * through `HintCoach::instance` at that moment, and does nothing if there is none.
 */
#include "app/scene/hint_layer.h"

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/scene/localized_label.h"
#include "app/scene/scene_layout.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/ui_builder.h"
#include "engine/ui/button.h"
#include "ui/hint_coach.h"

namespace app {
namespace {
namespace names = asset_names;
using engine::Vector2;
using L = SceneLayout;

const ThemePalette& Dark() { return ThemePalette::Dark(); }
const ThemePalette& Light() { return ThemePalette::Light(); }

// The largest piece has five cells.
constexpr int kGhostCells = 5;
constexpr Vector2 kHintButton{0.f, -842.f};
// Over the scores, so the board and the tray stay in sight while it shows.
constexpr Vector2 kNotice{0.f, 770.f};
constexpr Vector2 kNoticeSize{780.f, 210.f};
}  // namespace

void HintLayer::Build(engine::GameObject* content, ThemedLook& look) {
  engine::GameObject* layer = UiBuilder::Stretched(content, "HintGhost");
  auto* coach = content->AddComponent<game::HintCoach>();
  for (int i = 0; i < kGhostCells; ++i) {
    // A ghost has no sprite yet, and its half-size "Mark" is its child, so switching the ghost on
    // or off takes the mark with it.
    engine::Image* ghost = UiBuilder::Image(layer, "Ghost" + std::to_string(i), nullptr, engine::Color::white(),
                                            {0.f, 0.f}, L::kCellImageSize);
    UiBuilder::Image(ghost->gameObject(), "Mark", nullptr, engine::Color::white(), {0.f, 0.f},
                     L::kCellImageSize * 0.5f);
    ghost->gameObject()->SetActive(false);
    coach->ghostCells.emplace_back(ghost);
  }

  engine::Button* button =
      UiBuilder::Button(content, "HintBtn", GameAssets::Sprite(names::kPanel), Dark().panel, kHintButton,
                        {L::kCornerButton, L::kCornerButton}, GameAssets::Sprite(names::kHintIcon), Dark().text, [] {
                          if (game::HintCoach* hint = game::HintCoach::instance) hint->RequestHint();
                        });
  look.Add(button->targetGraphic.get(), Dark().panel, Light().panel);
  // `Find` is used without a test, so the button has to be built with an icon for the "Icon" child
  // to be there.
  look.Add(button->gameObject()->Find("Icon")->GetComponent<engine::Image>(), Dark().text, Light().text);
  coach->button = button->gameObject();

  engine::Image* notice =
      UiBuilder::Image(content, "HintNotice", GameAssets::Sprite(names::kPanel), Dark().panel, kNotice, kNoticeSize);
  look.Add(notice, Dark().panel, Light().panel);
  // The text box is 780 - 60 = 720 by 210 - 40 = 170 units. Long translations wrap first and may
  // then shrink from size 40 down to 30.
  engine::Text* text = UiBuilder::Label(notice->gameObject(), "txtCoachNotice", "", 40, Dark().text, {0.f, 0.f},
                                        kNoticeSize - Vector2{60.f, 40.f});
  text->wrap = true;
  text->bestFit = true;
  text->minSize = 30;
  Localize(text, "TxtCoachNotice");
  FollowLanguageFont(text);
  look.Add(text, Dark().text, Light().text);
  notice->gameObject()->SetActive(false);
  coach->notice = notice->gameObject();
}

}  // namespace app
