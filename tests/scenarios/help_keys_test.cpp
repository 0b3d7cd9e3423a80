// The keys help names each key as the player's keyboard prints it, in the player's language.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "app/scene/key_caps_label.h"
#include "app/script.h"
#include "engine/ui/text.h"
#include "game_harness.h"
#include "localization/trans_manager.h"
#include "ui/help_overlay.h"
#include "ui/play_keys.h"

namespace app::testing {
namespace {

constexpr const char* kPanel = "Canvas/Help-Overlay/MainUI/WindowUI";

class HelpKeysTest : public GameHarness {
 protected:
  HelpKeysTest() : GameHarness(HarnessOptions{.openGame = false}) {}

  void Key(const std::string& name) {
    ScriptGrammar grammar;
    RegisterGameScriptWords(grammar);
    std::string error;
    const std::optional<Script> script = Script::Parse("key " + name, grammar, error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(runner->Run(*script, error)) << error;
  }
  [[nodiscard]] std::string KeysOf(const std::string& action) {
    engine::GameObject* keys = engine.scene().Find(std::string(kPanel) + "/Row-" + action + "/Keys");
    if (!keys) {
      ADD_FAILURE() << "no keys label in the row of " << action;
      return {};
    }
    return keys->GetComponent<engine::Text>()->text;
  }
};

TEST_F(HelpKeysTest, EachRowNamesTheKeysAsTheKeyboardOfTheLanguagePrintsThem) {
  struct Case {
    const char* language;
    const char* action;
    const char* keys;
  };
  const Case cases[] = {
      {"English", "TxtKeyPlace", "Enter  Space  ·  A"},
      {"English", "TxtKeyTrash", "Delete  Backspace  ·  X"},
      {"German", "TxtKeyPlace", "Eingabe  Leertaste  ·  A"},
      {"German", "TxtKeyTrash", "Entf  Rücktaste  ·  X"},
      {"German", "TxtKeyUndo", "U  Strg+Z  ·  Y"},
      {"German", "TxtKeyFocus", "Tab  Umschalt+Tab"},
      {"French", "TxtKeyTrash", "Suppr  Retour arrière  ·  X"},
      {"French", "TxtKeyBack", "Échap  ·  B"},
      {"French", "TxtKeyFocus", "Tab  Maj+Tab"},
      {"Japanese", "TxtKeyPlace", "Enter  スペース  ·  A"},
      {"Japanese", "TxtKeyTrash", "Delete  BackSpace  ·  X"},
      {"Arabic", "TxtKeyPlace", "إدخال  مسافة  ·  A"},
      {"Arabic", "TxtKeyTrash", "حذف  مسافة للخلف  ·  X"},
      // Digits, letters and a pad's buttons read the same in every language.
      {"Arabic", "TxtKeyPick", "1  2  3  ·  LB  RB"},
  };
  Key("F1");
  engine.Advance(0.6);
  ASSERT_TRUE(game::HelpOverlay::instance->shown());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.action);
    // Switched while the help is up: the names follow at once.
    omu::TransManager::instance->Changelanguage(c.language);
    engine.Step();
    EXPECT_EQ(KeysOf(c.action), c.keys);
  }
}

// How the help writes a key that arrives under another name: a pad's button by the letters
// printed on it, a letter in capitals, Shift+/ as the ? it types.
std::string Written(std::string_view name) {
  static const std::map<std::string_view, std::string_view> kWritten = {{"Return", "Enter"},
                                                                        {"Keypad Enter", "Enter"},
                                                                        {"space", "Space"},
                                                                        {"Escape", "Esc"},
                                                                        {"BackSpace", "Backspace"},
                                                                        {"Shift+/", "?"},
                                                                        {"Shift+?", "?"},
                                                                        {"Pad a", "A"},
                                                                        {"Pad b", "B"},
                                                                        {"Pad x", "X"},
                                                                        {"Pad y", "Y"},
                                                                        {"Pad leftshoulder", "LB"},
                                                                        {"Pad rightshoulder", "RB"},
                                                                        {"Pad back", "Back"},
                                                                        {"Pad start", "Start"},
                                                                        {"Pad rightstick", "RS"}};
  if (const auto found = kWritten.find(name); found != kWritten.end()) return std::string(found->second);
  if (name.starts_with("Keypad ")) name.remove_prefix(7);
  // Only a lone letter is written in capitals ("u", "Ctrl+z"); a named key keeps its spelling.
  std::string written(name);
  const std::size_t plus = written.rfind('+');
  const std::size_t key = plus == std::string::npos ? 0 : plus + 1;
  if (written.size() == key + 1) {
    written.back() = static_cast<char>(std::toupper(static_cast<unsigned char>(written.back())));
  }
  return written;
}

// Each key the game answers to is named on the help's row of what it does, and each row
// names a key: a key bound without a row, or a row left behind, shows here.
TEST_F(HelpKeysTest, EveryBoundKeyIsNamedOnTheRowOfWhatItDoes) {
  using namespace game::play_keys;
  struct Binding {
    Names names;
    const char* action;
  };
  // The window's own key, which the desktop backend answers before the game sees it.
  constexpr std::string_view kFullScreen[] = {"F11"};
  const Binding bindings[] = {
      {kFullScreen, "TxtKeyFullScreen"},
      {kSlot1, "TxtKeyPick"},
      {kSlot2, "TxtKeyPick"},
      {kSlot3, "TxtKeyPick"},
      {kNextPiece, "TxtKeyPick"},
      {kPreviousPiece, "TxtKeyPick"},
      {kConfirm, "TxtKeyPlace"},
      {kTrash, "TxtKeyTrash"},
      {kBack, "TxtKeyBack"},
      {kUndo, "TxtKeyUndo"},
      {kHint, "TxtKeyHint"},
      {kFocusNext, "TxtKeyFocus"},
      {kFocusPrevious, "TxtKeyFocus"},
      {kPause, "TxtKeyPause"},
      {kNewGame, "TxtKeyNewGame"},
      {kSettings, "TxtKeySettings"},
      {kHelp, "TxtKeyHelp"},
      {kQuit, "TxtKeyQuit"},
  };
  Key("F1");
  engine.Advance(0.6);
  ASSERT_TRUE(game::HelpOverlay::instance->shown());
  std::set<std::string> named;
  for (const Binding& binding : bindings) {
    std::istringstream row(KeysOf(binding.action));
    std::set<std::string> written;
    for (std::string word; row >> word;) written.insert(word);
    for (const std::string_view name : binding.names) {
      EXPECT_TRUE(written.contains(Written(name))) << name << " is not on the row of " << binding.action;
    }
    named.insert(binding.action);
  }
  // The arrows (and the pad's cross) are drawn as a picture on the row that moves the piece.
  for (const Names arrows : {Names(kLeft), Names(kRight), Names(kUp), Names(kDown)}) {
    EXPECT_EQ(arrows.size(), 2u) << arrows.front() << " has a name the picture does not show";
  }
  EXPECT_NE(engine.scene().Find(std::string(kPanel) + "/Row-TxtKeyMove/Arrows"), nullptr);
  named.insert("TxtKeyMove");
  const engine::GameObject* panel = engine.scene().Find(kPanel);
  for (int i = 0; i < panel->childCount(); ++i) {
    const std::string& row = panel->GetChild(i)->name;
    if (row.starts_with("Row-")) {
      EXPECT_TRUE(named.contains(row.substr(4))) << row << " names no key of the game";
    }
  }
}

TEST(KeyCapsTest, NamesInBracesAreLookedUpAndTheRestIsWrittenAsItIs) {
  const auto lookup = [](std::string_view key) { return "<" + std::string(key) + ">"; };
  EXPECT_EQ(ExpandKeyCaps("{KeyCtrl}+Z  ·  Y", lookup), "<KeyCtrl>+Z  ·  Y");
  EXPECT_EQ(ExpandKeyCaps("{A}{B}", lookup), "<A><B>");
  EXPECT_EQ(ExpandKeyCaps("F1  ?", lookup), "F1  ?");
  // A brace without its partner is no name.
  EXPECT_EQ(ExpandKeyCaps("{KeyTab}  {oops", lookup), "<KeyTab>  {oops");
  EXPECT_EQ(ExpandKeyCaps("}{", lookup), "}{");
}

}  // namespace
}  // namespace app::testing
