#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "framework/core/zarnith.h"

namespace zarnith::testing {

/// A headless engine on a virtual clock, an empty in-memory settings store, and the
/// framework logging as in the development editor (so that logged errors can be seen).
class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest() {
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
    Zarnith::SetDevelopmentEditor(true);
    Zarnith::LoggingType = LogType::Default;
  }
  ~FrameworkTest() override {
    Zarnith::SetDevelopmentEditor(false);
    Zarnith::LoggingType = LogType::Default;
  }

  /// Runs `count` frames of `seconds` of real time each.
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) engine.Step(seconds);
  }
  [[nodiscard]] static int Frame() { return engine::Time::frameCount; }

  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
};

/// Copies the log lines written while it lives into a file it reads back.
class LogCapture {
 public:
  explicit LogCapture(engine::LogLevel level = engine::LogLevel::Warning) : previous_(engine::Log::Level()) {
    static int counter = 0;
    // ctest runs test processes side by side: the process id keeps their files apart.
    path_ =
        ::testing::TempDir() + "zarnith_log_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".txt";
    std::remove(path_.c_str());
    engine::Log::SetLevel(level);
    engine::Log::SetFile(path_);
  }
  ~LogCapture() {
    engine::Log::SetFile("");
    engine::Log::SetLevel(previous_);
    std::remove(path_.c_str());
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] std::string Text() const {
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  engine::LogLevel previous_;
  std::string path_;
};

}  // namespace zarnith::testing
