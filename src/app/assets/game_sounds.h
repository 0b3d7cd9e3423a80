#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "app/assets/music_loop.h"
#include "engine/audio/audio_clip.h"

namespace app {

/// The game's sounds and music, synthesised by our own code (44.1 kHz stereo). Each effect
/// call renders its clip afresh; the asset registry renders each once per run.
class GameSounds {
 public:
  static constexpr int kBlastVariants = 3;
  static constexpr int kSingleLineVariants = 2;
  /// Length of the music loop.
  static constexpr double kMusicSeconds = 24.0;

  /// How one of our sounds is made, known before it is: the clip's name, its length, and
  /// the synthesis (which returns early, with null, once `stop` is requested).
  struct Recipe {
    std::string name;
    double seconds = 0;
    std::function<engine::AudioClipPtr(std::stop_token stop)> make;
  };
  /// Every effect: click, place, game over, double line, multi line, cannot place, new best, the blasts, the single
  /// lines.
  [[nodiscard]] static std::vector<Recipe> Effects();

  /// A soft, short tick for buttons.
  [[nodiscard]] static engine::AudioClipPtr Click();
  /// A rounded wooden knock: a piece set down on the board or thrown into the trash.
  [[nodiscard]] static engine::AudioClipPtr Place();
  /// A small bright pop for one cleared cell; variants differ in pitch. Short and quiet,
  /// because a clearing plays one every 0.025 s.
  [[nodiscard]] static engine::AudioClipPtr Blast(int variant);
  /// A rising chime for cleared lines: richer and longer for two, and for three or more.
  [[nodiscard]] static engine::AudioClipPtr SingleLine(int variant);
  [[nodiscard]] static engine::AudioClipPtr DoubleLine();
  [[nodiscard]] static engine::AudioClipPtr MultiLine();
  /// Two dull knocks: a piece that does not fit where the keyboard cursor stands.
  [[nodiscard]] static engine::AudioClipPtr CannotPlace();
  /// A bright rising flourish: the best score beaten for the first time in a game.
  [[nodiscard]] static engine::AudioClipPtr NewBest();
  /// A gentle descending motif.
  [[nodiscard]] static engine::AudioClipPtr GameOver();
  /// A calm 24-second loop of pads, bass and a soft arpeggio that loops without a seam.
  [[nodiscard]] static MusicLoop::Score MusicScore();
  /// That loop as a streamed clip, read from its rendering in the cache folder
  /// (`Application::cacheDataPath()/music.loop`); when there is none, the sound worker works
  /// it out and renders it there when it is first played, and synthesises it as it plays
  /// only when it cannot be kept.
  [[nodiscard]] static engine::AudioClipPtr Music();
};

}  // namespace app
