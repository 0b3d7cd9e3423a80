/*
 * Checks how SavePng treats what already stands at its path: a new or regular file receives the
 * picture, while a folder, link or pipe makes the save fail and keeps its type. Each test has its
 * own temporary folder, removed afterwards, and searches it for leftovers.
 */
#include "engine/render/png.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PngSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so the string then holds the real path.
    folder = ::testing::TempDir() + "png-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    Log::SetLevel(LogLevel::Silent);
  }
  void TearDown() override {
    Log::SetLevel(LogLevel::Warning);
    fs::remove_all(folder);
  }
  [[nodiscard]] bool Save(const std::string& path) const {
    return SavePng(path, 2, 2, std::vector<std::uint8_t>(16, 90));
  }
  // Everything in the folder but the named entries: a leftover temporary file shows here.
  [[nodiscard]] std::vector<std::string> Others(const std::vector<std::string>& expected) const {
    // Lists the top level only; an expected name that is absent goes unreported.
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) others.push_back(name);
    }
    return others;
  }

  std::string folder;
};

TEST_F(PngSaveTest, WritesANewFileOrReplacesARegularOne) {
  const std::string path = folder + "/shot.png";
  ASSERT_TRUE(Save(path));
  // Text that is no picture, so the load below depends on the second save.
  std::ofstream(path, std::ios::trunc) << "older";
  ASSERT_TRUE(Save(path));
  EXPECT_NE(LoadSpriteFile(path, "shot"), nullptr);
  EXPECT_TRUE(Others({"shot.png"}).empty()) << "no temporary file is left";
  // The mask can only be read by setting it, so it is put back at once; 022 would give 0666 & ~022
  // = 0644.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0666 & ~mask)) << "as a new file would be";
}

TEST_F(PngSaveTest, WhatIsNoRegularFileIsLeftAsItIs) {
  const std::string regular = folder + "/kept.txt";
  std::ofstream(regular) << "kept";
  fs::create_directory(folder + "/folder.png");
  fs::create_symlink(regular, folder + "/link.png");
  ASSERT_EQ(mkfifo((folder + "/pipe.png").c_str(), 0600), 0);
  for (const char* name : {"folder.png", "link.png", "pipe.png"}) {
    SCOPED_TRACE(name);
    // Looks at the link itself, where fs::status would follow it and report the regular file
    // behind it.
    const fs::file_type before = fs::symlink_status(folder + "/" + name).type();
    EXPECT_FALSE(Save(folder + "/" + name));
    EXPECT_EQ(fs::symlink_status(folder + "/" + name).type(), before);
  }
  EXPECT_TRUE(Others({"kept.txt", "folder.png", "link.png", "pipe.png"}).empty()) << "no temporary file is left";
  // The link points here, so a save written through it would show as changed text.
  std::ifstream in(regular);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "kept");
}

}  // namespace
}  // namespace engine
