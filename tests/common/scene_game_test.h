#pragma once

#include <gtest/gtest.h>

#include "scene_game.h"

namespace game::testing {

/// `SceneGame` as a test fixture.
class SceneGameTest : public ::testing::Test, public SceneGame {
 protected:
  SceneGameTest() = default;
  explicit SceneGameTest(const SceneOptions& options) : SceneGame(options) {}
};

}  // namespace game::testing
