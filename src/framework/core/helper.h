#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace zarnith {

/// Button actions of the scene: quit, open an address, open the store page of an app, play
/// a sound.
class Helper : public engine::Component {
 public:
  /// The store page address of an application, "{0}" standing for its package id.
  static inline std::string storePageFormat = "https://play.google.com/store/apps/details?id={0}";

  /// Ends the application the normal way (focus lost, then quit).
  void Quit();
  /// Opens the address with the system (http and https only).
  void OpenUrl(const std::string& url);
  /// Opens the store page of the application with this package id.
  void OpenAndroidMarketUrl(const std::string& packageName);
  /// Plays the clip as an effect of the sound manager (when effects are on).
  void PlaySound(const engine::AudioClipPtr& clip);
};

}  // namespace zarnith
