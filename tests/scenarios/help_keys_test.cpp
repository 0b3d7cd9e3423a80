// The keys help names each key as the player's keyboard prints it, in the player's language.

#include <gtest/gtest.h>

#include <string>

#include "app/scene/key_caps_label.h"
#include "app/script.h"
#include "engine/ui/text.h"
#include "game_harness.h"
#include "localization/trans_manager.h"
#include "ui/help_overlay.h"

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
