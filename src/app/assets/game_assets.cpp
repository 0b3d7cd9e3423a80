#include "app/assets/game_assets.h"

#include "app/assets/asset_names.h"
#include "app/assets/cell_sprites.h"
#include "app/assets/game_sounds.h"
#include "app/assets/hint_icon.h"
#include "app/assets/mode_pictures.h"
#include "app/assets/play_sprites.h"
#include "app/assets/shape_canvas.h"
#include "app/assets/shell_icons.h"
#include "app/assets/ui_sprites.h"
#include "app/scene/theme_palette.h"
#include "engine/text/font_library.h"
#include "localization/omu_localization_loader.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <utility>

namespace app {

namespace names = asset_names;

namespace {

using Maker = std::function<engine::SpritePtr()>;

std::vector<Maker> SpriteMakers() {
  std::vector<Maker> all;
  for (const PieceColour& colour : PieceColours()) {
    all.emplace_back([colour] { return CellSprites::Piece(colour.spriteName(), colour.base); });
  }
  all.emplace_back([] { return CellSprites::Empty(names::kEmptyCell); });
  all.emplace_back([] { return CellSprites::Bomb(names::kBombCell); });
  all.emplace_back([] { return CellSprites::Spark(names::kSpark); });
  all.emplace_back([] { return CellSprites::BoardPlate(names::kBoardPlate); });
  all.emplace_back([] { return UiSprites::Panel(names::kPanel); });
  all.emplace_back([] { return UiSprites::Button(names::kButton); });
  all.emplace_back([] { return UiSprites::Circle(names::kCircle); });
  all.emplace_back([] { return UiSprites::TrashIcon(names::kTrashIcon); });
  all.emplace_back([] { return UiSprites::UndoIcon(names::kUndoIcon); });
  all.emplace_back([] { return HintIcon(names::kHintIcon); });
  all.emplace_back([] { return UiSprites::GearIcon(names::kGearIcon); });
  all.emplace_back([] { return UiSprites::CrownIcon(names::kCrownIcon); });
  all.emplace_back([] { return UiSprites::HomeIcon(names::kHomeIcon); });
  all.emplace_back([] { return UiSprites::RestartIcon(names::kRestartIcon); });
  all.emplace_back([] { return ShellIcons::Share(names::kShareIcon); });
  all.emplace_back([] { return ShellIcons::Star(names::kStarIcon); });
  all.emplace_back([] { return ShellIcons::Close(names::kCloseIcon); });
  all.emplace_back([] { return ShellIcons::Play(names::kPlayIcon); });
  all.emplace_back([] { return ShellIcons::Globe(names::kGlobeIcon); });
  for (int i = 0; i < PlaySprites::kMarkCount; ++i) all.emplace_back([i] { return PlaySprites::Mark(i); });
  all.emplace_back([] { return PlaySprites::FocusRing(names::kFocusRing); });
  all.emplace_back([] { return PlaySprites::StatsIcon(names::kStatsIcon); });
  all.emplace_back([] { return PlaySprites::Arrows(names::kArrowKeys); });
  all.emplace_back([] { return ModePictures::Logo(names::kLogo); });
  all.emplace_back([] { return ModePictures::Hex(names::kHexModePicture); });
  all.emplace_back([] { return ModePictures::Bomb(names::kBombModePicture); });
  all.emplace_back([] { return ModePictures::Timer(names::kTimerModePicture); });
  return all;
}

// A sprite that knows its size and borders at once and is painted by its maker when its
// pixels are first needed (and again, should the renderer have let go of them).
engine::SpritePtr PaintedOnNeed(const Maker& make) {
  engine::SpritePtr sprite;
  {
    const ShapeCanvas::SizesOnly sizesOnly;
    sprite = make();
  }
  sprite->PaintLater([make](engine::Sprite& target) { target.pixels() = std::move(make()->pixels()); });
  return sprite;
}

// What each first screen shows of ours, painted while SDL, the window and the fonts open.
bool ShownFirst(const std::string& name, GameAssets::FirstScreen screen) {
  using Names = std::vector<std::string>;
  // Not the logo nor the mode pictures: they are shown far smaller than they are drawn, and
  // painted at the size shown when first drawn (a few thousand pixels each, not 640 × 440).
  static const Names menus{names::kButton,    names::kPanel,    names::kCircle,   names::kGearIcon, names::kCrownIcon,
                           names::kStatsIcon, names::kPlayIcon, names::kStarIcon, names::kGlobeIcon};
  static const Names play = [] {
    Names all{names::kEmptyCell, names::kBoardPlate,  names::kPanel,    names::kButton,
              names::kCircle,    names::kTrashIcon,   names::kUndoIcon, names::kHintIcon,
              names::kHomeIcon,  names::kRestartIcon, names::kGearIcon, names::kCrownIcon};
    for (const PieceColour& colour : PieceColours()) all.push_back(colour.spriteName());
    return all;
  }();
  const Names& shown = screen == GameAssets::FirstScreen::menus ? menus : play;
  return std::find(shown.begin(), shown.end(), name) != shown.end();
}

// The screen whose sprites the start-up work asked to have painted ahead; none (-1) leaves
// every sprite to be painted when first shown.
std::atomic<int> paintAheadFor{-1};

// Made on the first call, by whichever thread comes first; that call also paints what the
// asked-for screen shows, a few threads side by side, before it returns: nobody else sees a
// sprite while it is painted.
const std::vector<engine::SpritePtr>& AllSprites() {
  static const std::vector<engine::SpritePtr> sprites = [] {
    std::vector<engine::SpritePtr> all;
    for (const Maker& make : SpriteMakers()) all.push_back(PaintedOnNeed(make));
    const int screen = paintAheadFor.load();
    if (screen < 0) return all;
    std::vector<engine::Sprite*> ahead;
    for (const engine::SpritePtr& sprite : all) {
      if (ShownFirst(sprite->name, static_cast<GameAssets::FirstScreen>(screen))) ahead.push_back(sprite.get());
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      for (std::size_t i = next++; i < ahead.size(); i = next++) (void)std::as_const(*ahead[i]).pixels();
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1;
    std::vector<std::jthread> threads;
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
    work();
    return all;
  }();
  return sprites;
}

std::jthread StartUpThread(GameAssets::Options options) {
  // Asked for before the thread starts: whoever makes the sprites first paints them.
  paintAheadFor = static_cast<int>(options.firstScreen);
  // So is the read-ahead of the language tables, which the scene waits for if it comes first.
  omu::OmuLocalizationLoader::ExpectReadAhead(omu::OmuLocalizationLoader::DefaultFolder());
  return std::jthread([options](std::stop_token stop) {
    // The language tables and the font lookup's configuration are read here while the window
    // opens, then the first screen's sprites are painted (the rest when first shown); the
    // sounds are made when first played, on the worker stopped below.
    omu::OmuLocalizationLoader::ReadAhead();
    engine::FontLibrary::PrepareLookups();
    (void)AllSprites();
    if (!stop.stop_requested()) (void)GameAssets::Clips(options);
  });
}

}  // namespace

const std::vector<engine::SpritePtr>& GameAssets::Sprites() { return AllSprites(); }

StartUpWork::StartUpWork(GameAssets::Options options) : thread_(StartUpThread(options)) {}

void StartUpWork::Stop() {
  thread_.request_stop();
  if (thread_.joinable()) thread_.join();
  engine::AudioClip::StopBackgroundWork();
}

namespace {

// Synthesis takes longer than the whole rest of the start: each clip is made on a worker
// thread when it is first played, and a sound asked for before its samples are done starts,
// from its beginning, when they are. A closed audio device plays nothing, so makes nothing.
engine::AudioClipPtr InBackground(GameSounds::Recipe recipe, bool firstUse) {
  return engine::AudioClip::MakeInBackground(
      recipe.name, static_cast<float>(recipe.seconds),
      [make = std::move(recipe.make)](std::stop_token stop) {
        engine::AudioClipPtr clip = make(stop);
        return clip ? std::move(clip->samples) : std::vector<std::int16_t>{};
      },
      firstUse);
}

}  // namespace

std::vector<engine::AudioClipPtr> GameAssets::Clips(Options options) {
  static const std::vector<engine::AudioClipPtr> effects = [] {
    std::vector<engine::AudioClipPtr> all;
    for (GameSounds::Recipe& recipe : GameSounds::Effects()) all.push_back(InBackground(std::move(recipe), true));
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
