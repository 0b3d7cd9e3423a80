#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace game::testing {

/// A fresh folder of its own for one test, removed afterwards. ctest runs test processes
/// side by side, so the process id is part of the name.
class TempFolder {
 public:
  TempFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("tessaro-services-") + std::to_string(::getpid()) + "-" + test->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The names of the events in an analytics log, in order.
inline std::vector<std::string> LoggedEvents(const std::filesystem::path& log) {
  std::vector<std::string> names;
  std::istringstream lines(ReadFile(log));
  std::string line;
  const std::regex event(R"re("kind":"event".*"name":"([^"]*)")re");
  for (std::smatch match; std::getline(lines, line);) {
    if (std::regex_search(line, match, event)) names.push_back(match[1]);
  }
  return names;
}

}  // namespace game::testing
