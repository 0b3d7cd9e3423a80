#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace omu::testing {

/// Sets the desktop's language for one test through the locale variables the platform
/// reads (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and puts back what was there.
class DesktopLanguage {
 public:
  /// `locale` goes into LANG and `preferences` (a "nb:es" list) into LANGUAGE when given;
  /// the others are cleared so they cannot win over them.
  explicit DesktopLanguage(const std::string& locale, const char* preferences = nullptr) {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
    ::setenv("LANG", locale.c_str(), 1);
    if (preferences) ::setenv("LANGUAGE", preferences, 1);
  }
  ~DesktopLanguage() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name, value->c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
  }
  DesktopLanguage(const DesktopLanguage&) = delete;
  DesktopLanguage& operator=(const DesktopLanguage&) = delete;

 private:
  static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace omu::testing
