/*
 * Builds the house advertisement and fills in the game::HouseAdPanel that runs it. The panel
 * component sits on an active root, while all visible parts hang under a content child that starts
 * hidden. BuildCard makes one card for each of the three modes, and the panel receives them by
 * mode number together with two positions to put them in. Texts are created showing their
 * translation keys, and most are listed in localizedTexts with those keys so that the panel can
 * translate them. No theme registration takes place, so the colours stay as built.
 */
#include "app/scene/rewarded_ad_panel.h"

#include <array>
#include <string>

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/scene/localized_label.h"
#include "app/scene/theme_palette.h"
#include "app/scene/ui_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {

using engine::Color;
using engine::Vector2;
namespace names = asset_names;

namespace {

// An advertisement keeps one look whatever the game's theme: the dark palette.
const ThemePalette& Look() { return ThemePalette::Dark(); }

constexpr Vector2 kCardSize{880.f, 440.f};
constexpr Vector2 kBadge{430.f, 830.f};
constexpr Vector2 kProgress{0.f, -520.f};
constexpr Vector2 kCloseButton{0.f, -740.f};

struct ModeCard {
  const char* name;
  const char* titleKey;
  const char* introKey;
  Color colour;
};

// The three cards by mode number: hex, bomb, timer.
const std::array<ModeCard, 3>& Cards() {
  // Built on the first call, so PieceColours() is not read during static initialisation, and kept
  // for the rest of the program, which makes the returned reference safe to hold. The position in
  // the array is the mode number, so the order must agree with BuildModePicture and modeCards.
  static const std::array<ModeCard, 3> cards{{
      {"HexCard", "Mode01", "TxtHexIntro02", PieceColours()[2].base},
      {"BombCard", "TxtBomb", "TxtBombIntro", PieceColours()[0].base},
      {"TimerCard", "TxtTimeMode", "TxtTimeModeIntro1", PieceColours()[4].base},
  }};
  return cards;
}

// The picture of a mode at the card's left: a cell, a bomb, or a draining time bar.
void BuildModePicture(engine::GameObject* card, int mode, Color colour) {
  const Vector2 at{-300.f, 0.f};
  if (mode == 0) {
    // Uses colour index 2, the same as the hex card's entry, so the cell matches the stripe and
    // title. Changing one means changing the other.
    UiBuilder::Image(card, "Picture", GameAssets::Sprite(PieceColours()[2].spriteName()), Color::white(), at,
                     {150.f, 172.f})
        ->preserveAspect = true;
    return;
  }
  if (mode == 1) {
    UiBuilder::Image(card, "Picture", GameAssets::Sprite(names::kBombCell), Color::white(), at, {150.f, 172.f})
        ->preserveAspect = true;
    UiBuilder::Label(card, "PictureNumber", "5", 64, Color::white(), at + Vector2{0.f, -4.f}, {120.f, 90.f},
                     engine::TextAnchor::MiddleCenter, true);
    return;
  }
  // Any mode other than 0 or 1 reaches this point and gets the timer picture.
  UiBuilder::Image(card, "Picture", GameAssets::Sprite(names::kCircle), colour, at, {170.f, 170.f});
  UiBuilder::Label(card, "PictureNumber", "120", 58, Look().background, at, {150.f, 90.f},
                   engine::TextAnchor::MiddleCenter, true);
  engine::Image* track = UiBuilder::Image(card, "Bar", GameAssets::Sprite(names::kPanel), Look().emptyCell,
                                          at + Vector2{0.f, -140.f}, {170.f, 18.f});
  // Half of the 170 wide track. Children are placed by their centre, so a width of 85 at x = -42.5
  // covers -85 to 0 and starts flush with the track's left edge.
  UiBuilder::Image(track->gameObject(), "Fill", GameAssets::Sprite(names::kPanel), colour, {-42.5f, 0.f}, {85.f, 18.f});
}

engine::GameObject* BuildCard(engine::GameObject* content, int mode, game::HouseAdPanel& panel) {
  const ModeCard& entry = Cards()[static_cast<std::size_t>(mode)];
  // Every card is created at the centre of the content, one over another; their final places come
  // from cardSlots.
  engine::Image* plate =
      UiBuilder::Image(content, entry.name, GameAssets::Sprite(names::kPanel), Look().panel, {0.f, 0.f}, kCardSize);
  engine::GameObject* card = plate->gameObject();
  // A stripe of the mode's colour along the card's left edge.
  UiBuilder::Image(card, "Stripe", GameAssets::Sprite(names::kPanel), entry.colour, {-425.f, 0.f}, {18.f, 360.f});
  BuildModePicture(card, mode, entry.colour);
  // Label boxes have room for Arabic's lines, which run half as tall again as Latin's.
  engine::Text* title = UiBuilder::Label(card, "Title", entry.titleKey, 64, entry.colour, {110.f, 120.f},
                                         {560.f, 140.f}, engine::TextAnchor::MiddleLeft, true);
  engine::Text* intro = UiBuilder::Label(card, "Intro", entry.introKey, 40, Look().text, {110.f, -50.f}, {560.f, 230.f},
                                         engine::TextAnchor::UpperLeft);
  intro->wrap = true;
  FollowLanguageFont(title);
  FollowLanguageFont(intro);
  // The labels hold raw keys until the panel replaces them. Pairing each label with its key here
  // is what lets it do so, so a new translated text on a card needs an entry too.
  panel.localizedTexts.emplace_back(title, entry.titleKey);
  panel.localizedTexts.emplace_back(intro, entry.introKey);
  return card;
}

}  // namespace

game::HouseAdPanel* RewardedAdPanel::Build(engine::GameObject* canvas) {
  const ThemePalette& look = Look();
  engine::GameObject* root = UiBuilder::Stretched(canvas, "RewardedAdPanel");
  auto* panel = root->AddComponent<game::HouseAdPanel>();
  engine::GameObject* content = UiBuilder::Stretched(root, "RewardedAd-Content");
  panel->content = content;

  // The backdrop takes every press, so nothing under the advertisement can be played.
  engine::Image* backdrop =
      UiBuilder::Image(content, "Backdrop", nullptr, look.background, {0.f, 0.f}, {0.f, 0.f}, true);
  backdrop->gameObject()->transform().Stretch();

  // Label boxes have room for Arabic's lines, which run half as tall again as Latin's.
  engine::Text* brand = UiBuilder::Label(content, "AppName", "AppName", 48, look.textMuted, {-300.f, 830.f},
                                         {420.f, 104.f}, engine::TextAnchor::MiddleLeft, true);
  engine::Text* headline = UiBuilder::Label(content, "TryThis", "TxtTryThis", 110, look.text, {0.f, 660.f},
                                            {960.f, 236.f}, engine::TextAnchor::MiddleCenter, true);
  FollowLanguageFont(brand);
  FollowLanguageFont(headline);
  panel->localizedTexts.emplace_back(brand, "AppName");
  panel->localizedTexts.emplace_back(headline, "TxtTryThis");

  for (int mode = 0; mode < 3; ++mode)
    panel->modeCards[static_cast<std::size_t>(mode)] = BuildCard(content, mode, *panel);
  // Centres for two cards, one above the other. With a height of 440 they cover y = 100 to 540 and
  // -390 to 50, leaving 50 between them and keeping clear of the progress bar at -520.
  panel->cardSlots = {Vector2{0.f, 320.f}, Vector2{0.f, -170.f}};

  engine::Image* track =
      UiBuilder::Image(content, "Progress", GameAssets::Sprite(names::kPanel), look.panel, kProgress, {880.f, 26.f});
  engine::Image* fill = UiBuilder::Image(track->gameObject(), "Fill", nullptr, look.accent, {0.f, 0.f}, {880.f, 26.f});
  // The image keeps its full 880 width and fillAmount, from 0 to 1, decides how much of it shows:
  // 0.25 would show 220 units. It starts empty.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0.f;
  panel->progressBar = fill;

  engine::Image* badge =
      UiBuilder::Image(content, "Countdown", GameAssets::Sprite(names::kCircle), look.accent, kBadge, {140.f, 140.f});
  // The seconds are a child of the badge, so switching the badge object on or off takes the number
  // with it.
  panel->countdownBadge = badge->gameObject();
  panel->countdownText = UiBuilder::Label(badge->gameObject(), "Seconds", "5", 72, Color::white(), {0.f, 0.f},
                                          {120.f, 100.f}, engine::TextAnchor::MiddleCenter, true);

  // No press handler is attached here; the panel receives the button through closeButton.
  engine::Button* close = UiBuilder::Button(content, "CloseBtn", GameAssets::Sprite(names::kPanel), look.accent,
                                            kCloseButton, {460.f, 140.f}, nullptr, Color::white(), nullptr);
  panel->closeButton = close;
  // Kept apart from localizedTexts and handed over as closeLabel, so a pass over that list does
  // not touch this text. "BtnSkip" is only its starting content.
  panel->closeLabel =
      FollowLanguageFont(UiBuilder::Label(close->gameObject(), "Label", "BtnSkip", 56, Color::white(), {0.f, 0.f},
                                          {420.f, 110.f}, engine::TextAnchor::MiddleCenter, true));
  content->SetActive(false);
  return panel;
}

}  // namespace app
