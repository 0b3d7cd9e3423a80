/*
 * Lays a small glyph over each cell image whose sprite is one of the known piece colours. While
 * the setting is on, `LateUpdate` sweeps the board and the tray every frame, working out colours
 * afresh from the sprites, so no event has to report a change. `Mark` creates a glyph object the
 * first time a cell needs one and afterwards only hides, shows or alters it.
 */
#include "ui/colour_marks.h"

#include <algorithm>

#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"

namespace game {
namespace {
constexpr const char* kMarkName = "ColourMark";
// The glyph's share of the cell it sits on.
constexpr float kMarkShare = 0.5f;

// Gives the index of the first matching sprite, or -1 when none matches.
int ColourOfSprite(const std::array<engine::SpritePtr, ColourMarks::kColours>& sprites,
                   const engine::SpritePtr& sprite) {
  // Unassigned entries of the table are null too, so a null sprite would otherwise match one of
  // them and pass for a colour.
  if (!sprite) return -1;
  const auto it = std::find(sprites.begin(), sprites.end(), sprite);
  return it == sprites.end() ? -1 : static_cast<int>(it - sprites.begin());
}
}  // namespace

void ColourMarks::Awake() {
  instance = this;
  // Anything but 1 (a damaged store included) reads as off, the default.
  on_ = engine::PlayerPrefs::GetInt(kPrefKey, 0) == 1;
}

void ColourMarks::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ColourMarks::SetOn(bool on) {
  on_ = on;
  engine::PlayerPrefs::SetInt(kPrefKey, on ? 1 : 0);
}

void ColourMarks::LateUpdate() {
  // `shown_` allows one more sweep after switching off: `on_` is false and `shown_` still true, so
  // that sweep hides the glyphs, and later frames return here.
  if (!on_ && !shown_) return;
  Sweep(on_);
  shown_ = on_;
}

void ColourMarks::Sweep(bool show) {
  GamePlay* controller = GamePlay::instance;
  if (HexManager* board = HexManager::instance) {
    const Hex* held = controller ? controller->SelectedHex() : nullptr;
    // A piece is told by its look, as a cell is: the look is what the player sees.
    const int heldColour = held ? ColourOfSprite(cellSprites, held->ObjectDetails.hexSprite) : -1;
    for (HexData& cell : board->HexList) {
      engine::Image* image = cell.hexImg.get();
      if (!image) continue;
      // An empty cell starts with no colour, whatever sprite its image holds; just the hint below
      // can give it one.
      int colour = cell.isFilled ? ColourOfSprite(cellSprites, image->sprite) : -1;
      float alpha = 1.f;
      // The hint applies to empty cells while a piece of a known colour is held. With colour 3 in
      // hand, a hinted cell gets glyph 3 at half opacity, and once it leaves the hint list the
      // next sweep passes -1 and hides it.
      if (!cell.isFilled && controller && controller->hexSelected && heldColour >= 0) {
        const bool hinted = std::any_of(controller->hintColorHexs.begin(), controller->hintColorHexs.end(),
                                        [image](const engine::Ref<engine::Image>& h) { return h.get() == image; });
        if (hinted) colour = heldColour, alpha = 0.5f;
      }
      Mark(*image, show ? colour : -1, alpha);
    }
  }
  // The pieces: those in the tray and the one in hand (a child of its slot all along).
  engine::GameObject* tray = controller ? controller->nextHexs.get() : nullptr;
  // The expected nesting is slot, piece, cell container, cell image. A slot without a piece, or a
  // piece without a `Hex`, is skipped.
  for (int k = 0; tray && k < tray->childCount(); ++k) {
    engine::GameObject* piece = tray->GetChild(k)->GetChild(0);
    const Hex* hex = piece ? piece->GetComponent<Hex>() : nullptr;
    engine::GameObject* cells = hex ? piece->GetChild(0) : nullptr;
    if (!cells) continue;
    for (int c = 0; c < cells->childCount(); ++c) {
      auto* image = cells->GetChild(c)->GetComponent<engine::Image>();
      if (image) Mark(*image, show ? ColourOfSprite(cellSprites, image->sprite) : -1, 1.f);
    }
  }
}

void ColourMarks::Mark(engine::Image& cell, int colour, float alpha) {
  engine::GameObject* object = cell.gameObject();
  engine::GameObject* mark = object->Find(kMarkName);
  // Besides -1 for "no glyph", this bound keeps the index into `marks` within its seven entries. A
  // cell that never had a glyph gets no object here.
  if (colour < 0 || colour >= kColours) {
    if (mark && mark->activeSelf()) mark->SetActive(false);
    return;
  }
  if (!mark) {
    auto made = std::make_unique<engine::GameObject>(kMarkName, true);
    auto* image = made->AddComponent<engine::Image>();
    image->raycastTarget = false;
    // Half the cell's size each way: an 80 × 90 cell gets a 40 × 45 glyph. The size is set once,
    // at creation.
    made->transform().sizeDelta = object->transform().sizeDelta * kMarkShare;
    mark = object->AddChild(std::move(made));
  }
  auto* image = mark->GetComponent<engine::Image>();
  const engine::SpritePtr& sprite = marks[static_cast<std::size_t>(colour)];
  // This runs for every marked cell on each sweep, so sprite, colour and active state are written
  // only when they differ.
  if (image->sprite != sprite) image->sprite = sprite;
  if (image->color.a != alpha) image->color = {1.f, 1.f, 1.f, alpha};
  if (!mark->activeSelf()) mark->SetActive(true);
}

}  // namespace game
