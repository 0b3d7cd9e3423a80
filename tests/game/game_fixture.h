#pragma once

#include <gtest/gtest.h>

#include "game_scene.h"

namespace game::testing {

/// The headless game of `GameScene` as a test fixture.
class GameFixture : public ::testing::Test, public GameScene {
 protected:
  GameFixture() = default;
  explicit GameFixture(const FixtureOptions& options) : GameScene(options) {}
};

}  // namespace game::testing
