#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// One line of a headless input script.
struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  [[nodiscard]] float Number(std::size_t index) const;
};

/// The words a script may use and their argument shapes. The built-in words are always
/// there; later layers add their own (e.g. "place SLOT ROW COL").
class ScriptGrammar {
 public:
  struct Verb {
    int minArgs = 0;
    int maxArgs = 0;
    /// Which arguments must be numbers, by position.
    std::vector<bool> numeric;
    /// Allowed values of the first argument when not empty ("focus lost|gained").
    std::vector<std::string> choices;
  };

  ScriptGrammar();
  void Add(const std::string& verb, Verb shape) { verbs_[verb] = std::move(shape); }
  [[nodiscard]] const Verb* Find(const std::string& verb) const;

 private:
  std::map<std::string, Verb> verbs_;
};

/// A script parsed and checked line by line: one command a line, `#` starts a comment,
/// blank lines are skipped. The first bad line gives an error naming its number.
struct Script {
  std::vector<ScriptCommand> commands;

  static std::optional<Script> Parse(const std::string& text, const ScriptGrammar& grammar, std::string& error);
  /// The script file, a regular file of at most `kMaxBytes`; none, with the reason, otherwise.
  static std::optional<Script> Load(const std::string& path, const ScriptGrammar& grammar, std::string& error);

  /// Far above any script a person or a tool writes.
  static constexpr std::size_t kMaxBytes = 64u << 20;
};

/// The text with every byte that could steer a terminal written as "\\xNN" (controls,
/// broken or C1 UTF-8) and a backslash doubled; printable UTF-8 stays as it is.
[[nodiscard]] std::string PrintableText(std::string_view text);
/// `PrintableText` of at most the first `keep` bytes, saying how long the whole was when it
/// is cut: for echoing outside input of any size in one readable line.
[[nodiscard]] std::string ShortPrintableText(std::string_view text, std::size_t keep = 200);

}  // namespace app
