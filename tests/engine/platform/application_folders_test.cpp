/*
 * Checks how the state folder is chosen and how the asset folder follows from the binary folder.
 * The environment and the chosen data folder belong to the whole process, so the fixture saves or
 * clears them before each test and puts them back afterwards.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

class StateFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_STATE_HOME"}) {
      const char* value = std::getenv(name);
      // An empty optional marks a variable that was unset, so teardown removes it instead of
      // leaving it as an empty string.
      saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    Application::SetPersistentDataPath("");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    Application::SetPersistentDataPath("");
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(StateFolderTest, FollowsXdgUnlessTheRunHasItsOwnDataFolder) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_STATE_HOME", "/xdg/state", 1);
  EXPECT_EQ(Application::stateDataPath(), "/xdg/state/tessaro");
  // A relative value is passed over and the folder under HOME is used, just as when the variable
  // is unset.
  setenv("XDG_STATE_HOME", "relative", 1);
  EXPECT_EQ(Application::stateDataPath(), "/home/player/.local/state/tessaro");
  unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(Application::stateDataPath(), "/home/player/.local/state/tessaro");
  // Reading the default data folder does not count as choosing one.
  EXPECT_EQ(Application::persistentDataPath(), "/home/player/.local/share/tessaro");
  EXPECT_EQ(Application::stateDataPath(), "/home/player/.local/state/tessaro");
  // A chosen folder is used as it stands, with no "tessaro" added.
  Application::SetPersistentDataPath("/tmp/run");
  EXPECT_EQ(Application::stateDataPath(), "/tmp/run");
}

TEST(InstalledAssetPathTest, IsTheShareFolderBesideTheBinaryFolder) {
  EXPECT_EQ(InstalledAssetPath("/usr/bin"), "/usr/share/tessaro/assets");
  // The trailing slash must not count as one more folder level.
  EXPECT_EQ(InstalledAssetPath("/opt/tessaro/bin/"), "/opt/tessaro/share/tessaro/assets");
  EXPECT_EQ(InstalledAssetPath("/home/p/.local/bin"), "/home/p/.local/share/tessaro/assets");
}

}  // namespace
}  // namespace engine
