#pragma once

#include <span>
#include <string>
#include <string_view>

namespace omu {

/// One interface language's identity: its name (a `Language` value name), its language code
/// and its country (empty for every language the game ships). The 34 entries are fixed,
/// shared instances that live for the whole program.
class Locale {
 public:
  Locale(std::string name, std::string languageCode, std::string country);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const std::string& LanguageCode() const { return languageCode_; }
  [[nodiscard]] const std::string& Country() const { return country_; }

  /// The 34 entries in the table's own order (Bengali first, then by language code, with
  /// Chinese, Arabic and ChineseTW at the end).
  [[nodiscard]] static std::span<const Locale> AllLocales();
  /// The first entry whose name equals `name` exactly; null when there is none.
  [[nodiscard]] static const Locale* WithName(std::string_view name);

  /// "Name : code : country", for log lines.
  [[nodiscard]] std::string Informations() const;
  /// The name.
  [[nodiscard]] std::string ToString() const { return name_; }

 private:
  std::string name_;
  std::string languageCode_;
  std::string country_;
};

}  // namespace omu
