#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/backend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "framework/core/zarnith.h"
#include "localization/omu_localization.h"

namespace omu::testing {

/// A headless engine, an in-memory settings store and an asset folder of our own in which a
/// test writes the tables it needs. Framework errors are let through to the log, so a test
/// can see that one was logged.
class LocalizationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
    static int counter = 0;
    assets_ = std::filesystem::temp_directory_path() /
              ("tessaro-localization-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(assets_);
    previousAssets_ = engine::Application::assetPath();
    engine::Application::SetAssetPath(assets_.string());
    previousLevel_ = engine::Log::Level();
    // Quiet unless LOC_VERBOSE is set: the counts still see every line.
    engine::Log::SetLevel(std::getenv("LOC_VERBOSE") ? engine::LogLevel::Debug : engine::LogLevel::Silent);
    zarnith::Zarnith::SetDevelopmentEditor(true);
    engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::VirtualBackend>());
    engine::Log::ResetCounts();
  }

  void TearDown() override {
    engine_.reset();
    OmuLocalization::refreshLocalizedStrings = nullptr;
    OmuLocalization::refreshLocalizedSprites = nullptr;
    zarnith::Zarnith::SetDevelopmentEditor(false);
    engine::Log::SetLevel(previousLevel_);
    engine::Application::SetAssetPath(previousAssets_);
    std::error_code ignored;
    std::filesystem::remove_all(assets_, ignored);
  }

  /// The folder the loader reads: `<assets>/localization`.
  [[nodiscard]] std::filesystem::path Folder() const { return assets_ / OmuLocalization::kManagerResource; }

  /// Writes `<assets>/localization/<language>/strings.xml` with this text, as it stands.
  void WriteFile(const std::string& language, const std::string& text) const {
    const auto dir = Folder() / language;
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "strings.xml", std::ios::binary) << text;
  }

  /// Writes a table of `<string>` entries given as XML lines.
  void WriteTable(const std::string& language, const std::string& entries) const {
    WriteFile(language, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<localization language=\"" + language + "\">\n" +
                            entries + "</localization>\n");
  }

  /// A new launch: the engine and its scene go, a fresh engine comes; the settings store
  /// and the asset folder stay, as they do on a device.
  void Relaunch() {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::VirtualBackend>());
  }

  [[nodiscard]] static int Errors() { return engine::Log::Count(engine::LogLevel::Error); }
  [[nodiscard]] static int Warnings() { return engine::Log::Count(engine::LogLevel::Warning); }
  [[nodiscard]] engine::Engine& Engine() { return *engine_; }

  /// How many managers sit in the scene.
  [[nodiscard]] int ManagerCount() const { return zarnith::CountObjectsOfType<OmuLocalization>(engine_->scene()); }

 private:
  std::filesystem::path assets_;
  std::string previousAssets_;
  engine::LogLevel previousLevel_ = engine::LogLevel::Warning;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace omu::testing
