/*
 * Looks sprites up by name, first among those registered and otherwise as PNG files under the
 * asset folder. The library's sprites and path are shared by the whole process, so the fixture
 * points it at a folder of its own and puts the old path back afterwards.
 */
#include "engine/core/log.h"
#include "engine/render/png.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_canvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>
#include <vector>

namespace engine {
namespace {

class SpriteLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Test processes run side by side: each keeps its own folder.
    folder = std::filesystem::temp_directory_path() / ("tessaro_sprite_library_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Hex");
    // Must be read before SetAssetPath below replaces it; TearDown restores it for whatever runs
    // next.
    previousPath = SpriteLibrary::assetPath();
    SpriteLibrary::Clear();
    SpriteLibrary::SetAssetPath(folder.string());
  }
  void TearDown() override {
    SpriteLibrary::Clear();
    SpriteLibrary::SetAssetPath(previousPath);
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  std::string previousPath;
};

TEST_F(SpriteLibraryTest, RegisteredSpritesAreFoundByName) {
  SpriteCanvas canvas(2, 2);
  SpritePtr drawn = canvas.ToSprite("Hex/Cell");
  SpriteLibrary::Register(drawn);
  EXPECT_TRUE(SpriteLibrary::Has("Hex/Cell"));
  EXPECT_EQ(SpriteLibrary::Find("Hex/Cell"), drawn);
  SpriteLibrary::Clear();
  // No Hex/Cell.png exists in the folder, so once the registration is gone nothing answers to the
  // name.
  EXPECT_FALSE(SpriteLibrary::Has("Hex/Cell"));
}

TEST_F(SpriteLibraryTest, FilesLoadOnFirstUseFromTheAssetFolder) {
  std::vector<std::uint8_t> rgba(3 * 2 * 4, 200);
  ASSERT_TRUE(SavePng((folder / "Hex" / "Star.png").string(), 3, 2, rgba));
  // Has already says yes while the sprite is still only a file.
  EXPECT_TRUE(SpriteLibrary::Has("Hex/Star"));
  SpritePtr first = SpriteLibrary::Find("Hex/Star");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "Hex/Star");
  EXPECT_EQ(first->width, 3);
  EXPECT_EQ(first->height, 2);
  EXPECT_EQ(SpriteLibrary::Find("Hex/Star"), first);  // loaded once, then kept
}

TEST_F(SpriteLibraryTest, MissingSpriteIsNullAndLoggedOnce) {
  // The count is shared by the process, so only the rise matters. It must be 1 after one Has and
  // two Finds: Has stays silent and the second Find does not warn again.
  const int before = Log::Count(LogLevel::Warning);
  EXPECT_FALSE(SpriteLibrary::Has("Nowhere"));
  EXPECT_EQ(SpriteLibrary::Find("Nowhere"), nullptr);
  EXPECT_EQ(SpriteLibrary::Find("Nowhere"), nullptr);
  EXPECT_EQ(Log::Count(LogLevel::Warning), before + 1);
}

}  // namespace
}  // namespace engine
