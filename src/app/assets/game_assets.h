#pragma once

#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

namespace app {

/// Every sprite and clip the game draws and synthesises itself, made once per run and
/// registered with the engine's sprite and clip libraries under the names of asset_names.h.
class GameAssets {
 public:
  /// What the first frame shows: the menus (the main screen or the tour) or a game.
  enum class FirstScreen { menus, play };

  struct Options {
    /// Off, a second of silence stands in for the 24-second music loop (tests that do not
    /// listen to it skip its synthesis).
    bool music = true;
    /// Whose sprites the start-up work paints ahead; the others are painted when first shown.
    FirstScreen firstScreen = FirstScreen::menus;
  };

  /// Registers everything, making it first if this run has not yet; calling it again (after
  /// the libraries were cleared, for a fresh engine) registers the same objects again.
  static void Register(Options options);
  static void Register() { Register(Options{}); }

  /// The sprites, in a fixed order, made on first use; each is painted when its pixels are
  /// first needed, unless the start-up work painted it ahead.
  [[nodiscard]] static const std::vector<engine::SpritePtr>& Sprites();
  /// The sprite of that name among ours (made on first use); null for a name we do not make.
  [[nodiscard]] static engine::SpritePtr Sprite(const std::string& name);
  /// The clips: the effects, then the music or its stand-in. Each is synthesised on a worker
  /// thread once it is first played (or asked whether `ready()`), and not before.
  [[nodiscard]] static std::vector<engine::AudioClipPtr> Clips(Options options);
  /// The clip of that name among ours; null for a name we do not make.
  [[nodiscard]] static engine::AudioClipPtr Clip(const std::string& name, Options options);
};

/// The start's background work: the first screen's sprites painted on worker threads while
/// SDL, the window and the fonts open, so that they are ready, or nearly, when the scene asks
/// for them (the calls above wait for whatever is not done), and the sounds made there. Owned by `main`: stopping it,
/// or letting it go, stops the sound in the making and waits for every worker, so that none outlives the objects and
/// statics it uses.
class StartUpWork {
 public:
  explicit StartUpWork(GameAssets::Options options = {});
  ~StartUpWork() { Stop(); }
  StartUpWork(const StartUpWork&) = delete;
  StartUpWork& operator=(const StartUpWork&) = delete;

  void Stop();

 private:
  std::jthread thread_;
};

}  // namespace app
