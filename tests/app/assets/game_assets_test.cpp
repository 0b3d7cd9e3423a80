#include "app/assets/game_assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/assets/asset_names.h"
#include "app/assets/game_sounds.h"
#include "app/scene/game_commands.h"
#include "app/scene/game_scene.h"
#include "app/scene/start_up_game.h"
#include "engine/engine_factory.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"

namespace app {
namespace {

// The music these tests render goes to a cache folder of their own, not the user's.
class CacheFolderOfOurOwn : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) / ("tessaro_cache_" + std::to_string(::getpid()));
    ::setenv("XDG_CACHE_HOME", folder_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

 private:
  std::filesystem::path folder_;
};
[[maybe_unused]] const auto* const kCacheFolder = ::testing::AddGlobalTestEnvironment(new CacheFolderOfOurOwn);

// The sprites are painted when first needed, some on other threads, and let go of their
// pixels once uploaded: each must be whole, and paint again to the very same picture.
TEST(GameAssetsTest, EverySpriteIsPaintedWholeAndPaintsAgainTheSame) {
  for (const engine::SpritePtr& sprite : GameAssets::Sprites()) {
    SCOPED_TRACE(sprite->name);
    const std::vector<std::uint32_t> first = std::as_const(*sprite).pixels();
    ASSERT_TRUE(sprite->painted());
    ASSERT_EQ(first.size(), static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height));
    ASSERT_TRUE(sprite->ReleasePixels());
    EXPECT_EQ(std::as_const(*sprite).pixels(), first);
  }
}

// Made in the background, the clips are those the sounds' own calls make.
TEST(GameAssetsTest, ClipsMadeInTheBackgroundAreTheSoundsThemselves) {
  const GameAssets::Options options{.music = true};
  engine::AudioClipPtr music = GameAssets::Clip(asset_names::kMusic, options);
  ASSERT_NE(music, nullptr);
  EXPECT_FLOAT_EQ(music->length(), static_cast<float>(GameSounds::kMusicSeconds));
  EXPECT_TRUE(music->streamed());
  music->WaitUntilReady();
  EXPECT_TRUE(music->samples.empty()) << "made as it plays, never held whole";
  EXPECT_TRUE(std::filesystem::exists(engine::Application::cacheDataPath() + "/music.loop"))
      << "rendered for the next run";
  EXPECT_FLOAT_EQ(music->length(), static_cast<float>(GameSounds::kMusicSeconds));
  ASSERT_TRUE(music->openStream);
  const std::shared_ptr<const MusicLoop> direct = MusicLoop::Prepare(GameSounds::MusicScore());
  ASSERT_NE(direct, nullptr);
  // The first seconds are enough to tell one piece from another.
  constexpr std::size_t kFrames = 3 * 44100;
  std::vector<std::int16_t> played(2 * kFrames), expected(2 * kFrames);
  EXPECT_EQ(music->openStream(true)->Read(played.data(), kFrames), kFrames);
  EXPECT_EQ(direct->Open(true)->Read(expected.data(), kFrames), kFrames);
  EXPECT_EQ(played, expected);

  const std::vector<GameSounds::Recipe> recipes = GameSounds::Effects();
  for (const GameSounds::Recipe& recipe : recipes) {
    SCOPED_TRACE(recipe.name);
    engine::AudioClipPtr clip = GameAssets::Clip(recipe.name, options);
    ASSERT_NE(clip, nullptr);
    clip->WaitUntilReady();
    const engine::AudioClipPtr direct = recipe.make({});
    EXPECT_EQ(direct->name, recipe.name);
    EXPECT_EQ(clip->samples, direct->samples);
    EXPECT_NEAR(clip->length(), recipe.seconds, 1.0 / engine::AudioClip::kSampleRate);
  }
}

int ThreadCount() {
  // ThreadSanitizer starts a thread of its own with the first thread made: make that happen
  // before anything is counted.
  static const bool warmedUp = [] {
    std::thread([] {}).join();
    return true;
  }();
  (void)warmedUp;
  std::error_code ec;
  const auto tasks = std::filesystem::directory_iterator("/proc/self/task", ec);
  return ec ? -1 : static_cast<int>(std::distance(tasks, std::filesystem::directory_iterator{}));
}

// main's way out: once the start-up work is let go of, none of its threads is left, not
// the painters, not the sound worker (which would go on while statics are destroyed). In a
// child process of its own, so that no other test's thread is counted.
TEST(GameAssetsDeathTest, LettingTheStartUpWorkGoLeavesNoThreadBehind) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const int before = ThreadCount();
        { StartUpWork work; }
        std::_Exit(ThreadCount() == before ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  // Also with the work done: the sound worker sleeps on, and must be stopped too.
  EXPECT_EXIT(
      {
        const int before = ThreadCount();
        {
          StartUpWork work;
          (void)GameAssets::Sprites();
          (void)GameAssets::Clip(asset_names::kMusic, {})->ready();
        }
        std::_Exit(ThreadCount() == before ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Our sprites painted so far, by name, with how many times each was.
std::map<std::string, int> PaintedSprites() {
  std::map<std::string, int> painted;
  for (const engine::SpritePtr& sprite : GameAssets::Sprites()) {
    if (sprite->timesPainted() > 0) painted[sprite->name] = sprite->timesPainted();
  }
  return painted;
}

std::string Joined(const std::map<std::string, int>& painted) {
  std::string all;
  for (const auto& [name, times] : painted) all += name + " ";
  return all;
}

struct FirstScreenCase {
  const char* label;
  GameAssets::FirstScreen screen;
  // Shown only later, on the screen opened after the first frame.
  const char* shownLater;
};

class FirstScreenDeathTest : public ::testing::TestWithParam<FirstScreenCase> {};

// The start-up work paints what the first frame shows, and nothing else: drawing that frame
// paints no sprite more at its own size (pictures shown smaller than drawn are painted at the
// size shown, which only the frame knows), and a sprite of another screen is painted only
// once it is shown.
// In a process of its own, where no sprite has been painted yet.
TEST_P(FirstScreenDeathTest, OnlyTheFirstScreensSpritesArePaintedAhead) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const FirstScreenCase& c = GetParam();
  EXPECT_EXIT(
      {
        StartUpWork work({.music = false, .firstScreen = c.screen});
        auto engine = engine::CreateEngine({.headless = true, .seed = 1, .silentAudio = true});
        engine::PlayerPrefs::UseMemory();
        engine::PlayerPrefs::SetInt("HexTour", 1);
        BuildGameScene(engine->scene(), {.music = false});
        std::string error;
        if (c.screen == GameAssets::FirstScreen::play && !OpenStartUpGame(engine->scene(), "hex", error)) std::_Exit(2);
        const auto ahead = PaintedSprites();
        engine->Step();
        if (PaintedSprites() != ahead) {
          std::fprintf(stderr, "painted ahead: %s\nafter the first frame: %s\n", Joined(ahead).c_str(),
                       Joined(PaintedSprites()).c_str());
          std::_Exit(3);
        }
        if (ahead.count(c.shownLater)) std::_Exit(4);
        if (c.screen == GameAssets::FirstScreen::menus && !StartModeFromCommandLine("hex", error)) std::_Exit(2);
        if (c.screen == GameAssets::FirstScreen::play) {
          engine::GameObject* game = engine->scene().Find("Canvas/GamePlay");
          if (!game) std::_Exit(2);
          game->SetActive(false);  // the main screen under it shows
        }
        engine->Advance(1.0);
        // Painted at its own size, or at the size shown when it is shown smaller.
        const engine::SpritePtr later = GameAssets::Sprite(c.shownLater);
        std::_Exit(later && later->timesPainted() + later->timesPaintedAtSize() > 0 ? 0 : 5);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstScreenDeathTest,
                         ::testing::Values(FirstScreenCase{"menus", GameAssets::FirstScreen::menus, "Hex/Cell-Empty"},
                                           FirstScreenCase{"play", GameAssets::FirstScreen::play, "Tour/Hex"}),
                         [](const auto& info) { return std::string(info.param.label); });

// With the audio device closed nothing is heard, so no sound is made: the sound worker never
// starts, however long the game runs. Closed on purpose (a headless run) or because no device
// opens (no sound card, no driver).
TEST(GameAssetsDeathTest, AClosedAudioDeviceMakesNoSound) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "no device");
    EXPECT_EXIT(
        {
          StartUpWork work;
          work.Stop();
          const int before = ThreadCount();
          {
            if (!headless) setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            auto engine = engine::CreateEngine({.headless = true, .seed = 1, .silentAudio = headless});
            engine::PlayerPrefs::UseMemory();
            BuildGameScene(engine->scene(), {.music = true});
            std::string error;
            if (!StartModeFromCommandLine("hex", error)) std::_Exit(2);
            engine->Advance(3.0);
          }
          std::_Exit(ThreadCount() == before ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace app
