/*
 * Builds the whole scene in code: theme, camera, input, data and sound first, then the templates,
 * the canvas with its screens, and last the objects that stand on their own. The order carries
 * meaning, since some objects must exist before others react to them, and on the canvas a later
 * screen is drawn over an earlier one. One ThemedLook lives on the canvas and is passed to each
 * screen builder, which registers its colours there. The piece templates are made before the
 * canvas because the game-play screen needs pointers to them.
 */
#include "app/scene/game_scene.h"

#include <memory>

#include "app/assets/asset_names.h"
#include "app/assets/game_assets.h"
#include "app/assets/game_sounds.h"
#include "app/assets/play_sprites.h"
#include "app/scene/game_over_screen.h"
#include "app/scene/game_play_screen.h"
#include "app/scene/help_window.h"
#include "app/scene/language_picker_screen.h"
#include "app/scene/link_window.h"
#include "app/scene/main_screen_layout.h"
#include "app/scene/pause_screen.h"
#include "app/scene/piece_factory.h"
#include "app/scene/quit_dialogs.h"
#include "app/scene/rate_us_window.h"
#include "app/scene/records_window.h"
#include "app/scene/replay_screen.h"
#include "app/scene/save_notice_banner.h"
#include "app/scene/service_objects.h"
#include "app/scene/settings_screen.h"
#include "app/scene/statistics_window.h"
#include "app/scene/store_settings.h"
#include "app/scene/theme_palette.h"
#include "app/scene/themed_look.h"
#include "app/scene/tour_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/board/game_hex_colors.h"
#include "game/board/particle_auto_destruction.h"
#include "game/board/recover.h"
#include "game/state/game_data_manager.h"
#include "localization/localized_layout_direction.h"
#include "services/share_manager.h"
#include "services/take_shot.h"
#include "ui/canvas_fit.h"
#include "ui/colour_marks.h"
#include "ui/focus_ring.h"
#include "ui/game_controller.h"
#include "ui/game_statistics.h"
#include "ui/input_manager.h"
#include "ui/keyboard_play.h"
#include "ui/music.h"
#include "ui/sound.h"
#include "ui/theme_manager.h"

namespace app {

namespace names = asset_names;
using engine::GameObject;

namespace {

// The clearing burst of one piece colour: sparks in the colour, flung out and falling.
engine::Recipe EffectRecipe(const PieceColour& colour) {
  // The colour is captured by value, so the recipe can run long after this call, whatever became
  // of the argument.
  return [colour] {
    auto effect = std::make_unique<GameObject>("FX_" + colour.key, true);
    auto* system = effect->AddComponent<engine::ParticleSystem>();
    system->burstCount = 12;
    system->lifetimeMin = 0.35f;
    system->lifetimeMax = 0.7f;
    system->speedMin = 180.f;
    system->speedMax = 520.f;
    system->sizeMin = 12.f;
    system->sizeMax = 28.f;
    // Strong enough to turn the sparks within their life: one thrown straight up at 520 stops
    // rising after 520 / 1100 = 0.47, and the longest life is 0.7. A much lower value would let
    // them only spread and vanish.
    system->gravity = 1100.f;
    system->startColor = colour.base;
    system->sprite = GameAssets::Sprite(names::kSpark);
    effect->AddComponent<game::ParticleAutoDestruction>();
    return effect;
  };
}

// Makes one burst template and one table entry for each piece colour. The index is cast straight
// to HexColorName, so PieceColours() has to keep the order of that enum; swapping two colours in
// one place only would give pieces the wrong sprite and burst.
void BuildColourTable(engine::Scene& scene, GameObject* templates) {
  auto object = std::make_unique<GameObject>("GameHexColors");
  auto* table = object->AddComponent<game::GameHexColors>();
  const auto& colours = PieceColours();
  for (std::size_t i = 0; i < colours.size(); ++i) {
    engine::Recipe recipe = EffectRecipe(colours[i]);
    std::unique_ptr<GameObject> effect = recipe();
    // The first burst is made before the recipe is moved onto it; from then on the template itself
    // can produce further bursts.
    effect->recipe = std::move(recipe);
    // The holder takes ownership and the entry keeps only a raw pointer, so the templates must not
    // be destroyed while the table is in use.
    GameObject* particle = templates->AddChild(std::move(effect));
    // The cell sprites carry the colour, so cells and pieces are tinted white; the hint
    // shows the colour itself at half opacity on the grey socket.
    const game::colorData entry{static_cast<game::HexColorName>(i), colours[i].base, engine::Color::white(),
                                GameAssets::Sprite(colours[i].spriteName()), particle};
    table->DarkThemeHexColorData.push_back(entry);
    // The light list holds the same sprites, so the clearing bursts play in both themes.
    table->LightThemeHexColorData.push_back(entry);
  }
  // Joins the scene with both lists already filled, so nothing can meet a half-built table.
  scene.AddRoot(std::move(object));
}

// Makes two root objects, each with its own audio source, so the volume and looping of the music
// do not touch the effects.
void BuildAudio(engine::Scene& scene, const GameAssets::Options& assets) {
  // Captures by reference, which is fine only because the lambda is not kept after this function
  // returns.
  auto clip = [&](const std::string& name) { return GameAssets::Clip(name, assets); };
  auto soundObject = std::make_unique<GameObject>("Sound");
  auto* effects = soundObject->AddComponent<engine::AudioSource>();
  auto* sound = soundObject->AddComponent<game::Sound>();
  sound->audioSource = effects;
  sound->SFX_ButtonClick = clip(names::kClick);
  sound->SFX_HexPlace = clip(names::kPlace);
  sound->SFX_GameOver = clip(names::kGameOver);
  // Clip names count from 1 while v counts from 0: v = 0 asks for "Sfx/Blast-1". More variants
  // need a higher constant and clips with the matching names.
  for (int v = 0; v < GameSounds::kBlastVariants; ++v)
    sound->SFX_blast.push_back(clip("Sfx/Blast-" + std::to_string(v + 1)));
  for (int v = 0; v < GameSounds::kSingleLineVariants; ++v) {
    sound->SFX_SingleLine.push_back(clip("Sfx/Line-1-" + std::to_string(v + 1)));
  }
  // Double and multiple lines have a single clip each, but the fields are lists like that of the
  // single line.
  sound->SFX_DoubleLine = {clip("Sfx/Line-2")};
  sound->SFX_MultiLine = {clip("Sfx/Line-3")};
  scene.AddRoot(std::move(soundObject));

  // The music starts as soon as its channel wakes, so its clip is set before.
  auto musicObject = std::make_unique<GameObject>("Music");
  auto* source = musicObject->AddComponent<engine::AudioSource>();
  source->loop = true;
  source->volume = 0.7f;
  auto* music = musicObject->AddComponent<game::Music>();
  music->audioSource = source;
  music->MainBGM = clip(names::kMusic);
  scene.AddRoot(std::move(musicObject));
}

// Keys and gamepad play with the focus ring, the statistics, the colour marks.
void BuildKeyboardPlay(engine::Scene& scene) {
  auto* keys = scene.CreateRoot("KeyboardPlay")->AddComponent<game::KeyboardPlay>();
  // Fetched by name from the library, so the assets have to be registered before this function is
  // called.
  keys->cannotPlaceClip = engine::AudioClipLibrary::Find(names::kCannotPlace);
  scene.CreateRoot("GameStatistics")->AddComponent<game::GameStatistics>();
  auto* marks = scene.CreateRoot("ColourMarks")->AddComponent<game::ColourMarks>();
  const auto& colours = PieceColours();
  // Bounded by both lengths, so neither the places for marks nor the colour list is read past its
  // end. With one colour fewer than kColours, the last place would simply stay unset.
  for (int i = 0; i < game::ColourMarks::kColours && i < static_cast<int>(colours.size()); ++i) {
    // Mark and cell sprite are matched by index: entry i of both lists belongs to piece colour i.
    marks->marks[static_cast<std::size_t>(i)] = GameAssets::Sprite(PlaySprites::MarkName(i));
    marks->cellSprites[static_cast<std::size_t>(i)] =
        GameAssets::Sprite(colours[static_cast<std::size_t>(i)].spriteName());
  }
  auto* ring = scene.CreateRoot("FocusRing")->AddComponent<game::FocusRing>();
  ring->ringSprite = GameAssets::Sprite(names::kFocusRing);
  ring->ringColor = PieceColours()[4].base;
}

}  // namespace

// Meant for a scene that does not hold these objects yet, since each call adds a full set of
// roots.
void BuildGameScene(engine::Scene& scene, GameSceneOptions options) {
  // The same options serve the registration and the later clip requests, so both follow the same
  // choice of music.
  const GameAssets::Options assets{options.music};
  // Ours are found by name like any other sprite or clip.
  GameAssets::Register(assets);
  const ThemePalette& dark = ThemePalette::Dark();
  const ThemePalette& light = ThemePalette::Light();

  // The theme first: everything built after it takes the stored theme's colours.
  auto themeObject = std::make_unique<GameObject>("ThemeManager");
  // Set before the object joins the scene, so dark is the starting value when the component wakes.
  themeObject->AddComponent<game::ThemeManager>()->isDarkTheme = true;
  scene.AddRoot(std::move(themeObject));

  auto cameraObject = std::make_unique<GameObject>("Main Camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // Moving the owner does not move the object, so the camera pointer taken above stays valid for
  // the ThemedLook further down.
  scene.AddRoot(std::move(cameraObject));

  auto eventObject = std::make_unique<GameObject>("EventSystem");
  auto* eventSystem = eventObject->AddComponent<engine::EventSystem>();
  scene.AddRoot(std::move(eventObject));
  // Needs the event system's pointer, which is why that object is made first.
  scene.CreateRoot("InputManager")->AddComponent<game::InputManager>()->eventSystem = eventSystem;

  // The window stack first: the game-play window pushes itself onto it when it opens.
  auto* shell = scene.CreateRoot("GameController")->AddComponent<game::GameController>();
  scene.CreateRoot("GameDataManager")->AddComponent<game::GameDataManager>();
  BuildAudio(scene, assets);

  // Templates are recipes kept under an inactive holder: they never wake themselves.
  auto templatesObject = std::make_unique<GameObject>("Templates", true);
  // Switched off before it joins the scene, so no template under it is ever active there.
  templatesObject->SetActive(false);
  GameObject* templates = scene.AddRoot(std::move(templatesObject));
  BuildColourTable(scene, templates);
  // The pointers refer to objects owned by the holder; the game-play screen passes them on to the
  // tray.
  const std::vector<GameObject*> pieces = PieceFactory::BuildTemplates(templates);

  auto canvasObject = std::make_unique<GameObject>("Canvas", true);
  canvasObject->AddComponent<engine::Canvas>();
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  // The layout units of all the screens. In a window of 1920 by 1080 the height decides: 1080 /
  // 1920 = 0.5625, so the 1080 units of the column take about 608 pixels and the rest is left at
  // the sides.
  scaler->referenceResolution = {1080.f, 1920.f};
  // Wider windows than the phone column scale by height, taller ones by width.
  canvasObject->AddComponent<game::CanvasFit>();
  // Every screen is laid out in the language's writing direction, mirrored for Arabic.
  canvasObject->AddComponent<omu::LocalizedLayoutDirection>();
  // Has to exist before the first screen is built, as every builder below registers its colours
  // with it.
  auto* look = canvasObject->AddComponent<ThemedLook>();
  // The camera's background changes with the theme too, so the area beside the column matches the
  // screens.
  look->Add(camera, dark.background, light.background);
  // The first child of the canvas, so whatever the pools hold is drawn beneath the screens.
  GameObject* pools = canvasObject->CreateChild("Pools");
  auto* recover = pools->AddComponent<game::Recover>();
  recover->ParticlePool = pools->CreateChild("ParticlePool");
  recover->HexsPool = pools->CreateChild("HexsPool");
  recover->HexsAnimePool = pools->CreateChild("HexsAnimePool");
  // The canvas is still owned here and not yet part of the scene, so all the screens are complete
  // and linked before it joins.
  SettingsScreen::Build(canvasObject.get(), *look);
  QuitPlayDialog::Build(canvasObject.get(), *look);
  QuitGameDialog::Build(canvasObject.get(), *look);
  QuitRestartDialog::Build(canvasObject.get(), *look);
  RateUsWindow::Build(canvasObject.get(), *look);
  LinkWindow::Build(canvasObject.get(), *look);
  GamePlayScreen::Build(canvasObject.get(), pieces, *look);
  // After the game-play screen, so its dimmer lies over the board and takes the presses.
  GameOverScreen::Build(canvasObject.get(), *look);
  TourScreen::Build(canvasObject.get(), *look);
  LanguagePickerScreen::Build(canvasObject.get(), *look);
  StatisticsWindow::Build(canvasObject.get(), *look);
  HelpWindow::Build(canvasObject.get(), *look);
  PauseScreen::Build(canvasObject.get(), *look);
  RecordsWindow::Build(canvasObject.get(), *look);
  ReplayScreen::Build(canvasObject.get(), *look);
  // The screen the game opens on is drawn over the other screens.
  MainScreenLayout::Build(canvasObject.get(), *look);
  ServiceObjects::Build(scene, canvasObject.get());
  // The scene owns the canvas from here on and canvasObject is empty, so later code must use the
  // returned pointer.
  GameObject* canvas = scene.AddRoot(std::move(canvasObject));
  // The controller was created long before the canvas and gets its link only now.
  shell->UICanvas = canvas->GetComponent<engine::Canvas>();

  SaveNoticeBanner::Build(scene);
  BuildKeyboardPlay(scene);

  scene.CreateRoot("TakeShot")->AddComponent<game::TakeShot>();
  // The share button finds this object by its type when pressed, so no pointer to it has to be
  // passed to the game-over screen.
  auto* share = scene.CreateRoot("ShareManager")->AddComponent<game::ShareManager>();
  // Store address and app id are separate values, one pair for Android and one for iOS; both pairs
  // are kept in StoreSettings.
  share->Gurl = StoreSettings::kAndroidStoreBase;
  share->GAppID = StoreSettings::kAndroidAppId;
  share->Aurl = StoreSettings::kIosStoreBase;
  share->AAppID = StoreSettings::kIosAppId;
}

}  // namespace app
