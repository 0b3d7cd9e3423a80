#include "framework/core/helper.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/application.h"

namespace zarnith {
namespace {

class HelperTest : public ::testing::Test {
 protected:
  HelperTest() { engine::Application::dryRunOpenURL = true; }
  ~HelperTest() override { engine::Application::dryRunOpenURL = false; }
  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  Helper* helper = engine.scene().CreateRoot("Buttons")->AddComponent<Helper>();
};

TEST_F(HelperTest, OpensAddressesAndTheStorePageOfAPackage) {
  helper->OpenUrl("https://example.org/privacy");
  EXPECT_EQ(engine::Application::lastOpenedURL(), "https://example.org/privacy");
  helper->OpenAndroidMarketUrl("com.example.tessaro");
  EXPECT_EQ(engine::Application::lastOpenedURL(), "https://play.google.com/store/apps/details?id=com.example.tessaro");
}

TEST_F(HelperTest, QuitLeavesTheApplication) {
  EXPECT_FALSE(engine.quitting());
  helper->Quit();
  EXPECT_TRUE(engine.quitting());
}

}  // namespace
}  // namespace zarnith
