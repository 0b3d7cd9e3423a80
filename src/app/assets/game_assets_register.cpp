/*
 * Hands the app's sprites, then its audio clips for the given options, to the engine.
 */
#include "app/assets/game_assets.h"

namespace app {

void GameAssets::Register(Options options) {
  for (const auto& sprite : Sprites()) engine::SpriteLibrary::Register(sprite);
  for (const auto& clip : Clips(options)) engine::AudioClipLibrary::Register(clip);
}

}  // namespace app
