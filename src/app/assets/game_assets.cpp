#include "app/assets/game_assets.h"

#include "app/assets/asset_names.h"
#include "app/assets/cell_sprites.h"
#include "app/assets/game_sounds.h"
#include "app/assets/mode_pictures.h"
#include "app/assets/shell_icons.h"
#include "app/assets/ui_sprites.h"
#include "app/scene/theme_palette.h"

namespace app {

namespace names = asset_names;

const std::vector<engine::SpritePtr>& GameAssets::Sprites() {
  static const std::vector<engine::SpritePtr> sprites = [] {
    std::vector<engine::SpritePtr> all;
    for (const PieceColour& colour : PieceColours()) all.push_back(CellSprites::Piece(colour.spriteName(), colour.base));
    all.push_back(CellSprites::Empty(names::kEmptyCell));
    all.push_back(CellSprites::Bomb(names::kBombCell));
    all.push_back(CellSprites::Spark(names::kSpark));
    all.push_back(CellSprites::BoardPlate(names::kBoardPlate));
    all.push_back(UiSprites::Panel(names::kPanel));
    all.push_back(UiSprites::Button(names::kButton));
    all.push_back(UiSprites::Circle(names::kCircle));
    all.push_back(UiSprites::TrashIcon(names::kTrashIcon));
    all.push_back(UiSprites::UndoIcon(names::kUndoIcon));
    all.push_back(UiSprites::GearIcon(names::kGearIcon));
    all.push_back(UiSprites::CrownIcon(names::kCrownIcon));
    all.push_back(UiSprites::HomeIcon(names::kHomeIcon));
    all.push_back(UiSprites::RestartIcon(names::kRestartIcon));
    all.push_back(ShellIcons::Share(names::kShareIcon));
    all.push_back(ShellIcons::Star(names::kStarIcon));
    all.push_back(ShellIcons::Close(names::kCloseIcon));
    all.push_back(ShellIcons::Play(names::kPlayIcon));
    all.push_back(ShellIcons::Globe(names::kGlobeIcon));
    all.push_back(ModePictures::Logo(names::kLogo));
    all.push_back(ModePictures::Hex(names::kHexModePicture));
    all.push_back(ModePictures::Bomb(names::kBombModePicture));
    all.push_back(ModePictures::Timer(names::kTimerModePicture));
    return all;
  }();
  return sprites;
}

std::vector<engine::AudioClipPtr> GameAssets::Clips(Options options) {
  static const std::vector<engine::AudioClipPtr> effects = [] {
    std::vector<engine::AudioClipPtr> all{GameSounds::Click(), GameSounds::Place(), GameSounds::GameOver(),
                                          GameSounds::DoubleLine(), GameSounds::MultiLine()};
    for (int v = 0; v < GameSounds::kBlastVariants; ++v) all.push_back(GameSounds::Blast(v));
    for (int v = 0; v < GameSounds::kSingleLineVariants; ++v) all.push_back(GameSounds::SingleLine(v));
    return all;
  }();
  std::vector<engine::AudioClipPtr> clips = effects;
  if (options.music) {
    static const engine::AudioClipPtr music = GameSounds::Music();
    clips.push_back(music);
  } else {
    static const engine::AudioClipPtr quiet = [] {
      auto clip = std::make_shared<engine::AudioClip>();
      clip->name = names::kMusic;
      clip->samples.assign(2 * 44100, 0);
      return clip;
    }();
    clips.push_back(quiet);
  }
  return clips;
}

engine::SpritePtr GameAssets::Sprite(const std::string& name) {
  for (const auto& sprite : Sprites()) {
    if (sprite->name == name) return sprite;
  }
  return nullptr;
}

engine::AudioClipPtr GameAssets::Clip(const std::string& name, Options options) {
  for (const auto& clip : Clips(options)) {
    if (clip->name == name) return clip;
  }
  return nullptr;
}

void GameAssets::Register(Options options) {
  for (const auto& sprite : Sprites()) engine::SpriteLibrary::Register(sprite);
  for (const auto& clip : Clips(options)) engine::AudioClipLibrary::Register(clip);
}

}  // namespace app
