/*
 * Keeps one process-wide table of sprites by name, filled by registration or by loading a PNG on
 * the first lookup. Both routes stamp the sprite with the current thread, which its pixel
 * accessors then assert on. Failed lookups are remembered, so each costs one load and one warning
 * until the list is cleared.
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"
#include "engine/render/png.h"

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

struct LibraryState {
  std::unordered_map<std::string, SpritePtr> sprites;
  std::unordered_set<std::string> reportedMissing;
  std::string assetPath = TESSARO_ASSET_DIR;
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

std::string FileFor(const std::string& name) { return State().assetPath + "/" + name + ".png"; }

}  // namespace

void SpriteLibrary::Register(SpritePtr sprite) {
  if (!sprite) return;
  sprite->publishedOn_ = std::this_thread::get_id();
  // The move happens inside the assignment, after the name has been read as key. A sprite of the
  // same name is replaced; existing holders keep the old one.
  State().sprites[sprite->name] = std::move(sprite);
}

SpritePtr SpriteLibrary::Find(const std::string& name) {
  LibraryState& state = State();
  if (auto it = state.sprites.find(name); it != state.sprites.end()) return it->second;
  if (state.reportedMissing.count(name)) return nullptr;
  SpritePtr loaded = LoadSpriteFile(FileFor(name), name);
  if (!loaded) {
    state.reportedMissing.insert(name);
    LogWarning("engine", "no sprite named '{}' (looked for {})", name, FileFor(name));
    return nullptr;
  }
  loaded->publishedOn_ = std::this_thread::get_id();
  state.sprites[name] = loaded;
  return loaded;
}

bool SpriteLibrary::Has(const std::string& name) {
  const LibraryState& state = State();
  if (state.sprites.count(name)) return true;
  // With an error code, a failed file query gives false instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(FileFor(name), error);
}

void SpriteLibrary::Clear() {
  State().sprites.clear();
  State().reportedMissing.clear();
}

void SpriteLibrary::SetAssetPath(const std::string& path) {
  State().assetPath = path;
  // A name missing from the old folder may exist in the new one; sprites already loaded stay.
  State().reportedMissing.clear();
}

const std::string& SpriteLibrary::assetPath() { return State().assetPath; }

}  // namespace engine
