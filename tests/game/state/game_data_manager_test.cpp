/*
 * Drives the component that keeps the running game as an XML document, inside a real engine scene
 * and with player prefs held in memory. The manager creates, updates and removes cell and bomb
 * entries by row and column, while the sprite numbers it writes are places in the hexSprite table
 * of the GamePlay component, so the fixture sets up both. The tests look at the document's nodes
 * or its text form, then at the reset and the rule that one manager remains.
 */
#include "game/state/game_data_manager.h"

#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/state/game_document.h"

namespace game {
namespace {

engine::SpritePtr Sprite(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

class GameDataManagerTest : public ::testing::Test {
 protected:
  // Prefs are cleared before the components exist, so values left by an earlier test cannot reach
  // them. Both components then get one engine step before a test body runs.
  GameDataManagerTest() {
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
    manager = engine.scene().CreateRoot("GameDataManager")->AddComponent<GameDataManager>();
    controller = engine.scene().CreateRoot("GamePlay")->AddComponent<GamePlay>();
    // The name Hex/Red stands twice, at 0 and 2, so a lookup shows which of two equal names wins.
    controller->hexSprite = {Sprite("Hex/Red"), Sprite("Hex/Blue"), Sprite("Hex/Red")};
    engine.Step();
  }

  [[nodiscard]] int Count(const char* element) const {
    int n = 0;
    // Only direct children of the root are counted; the cast keeps the unused loop variable from
    // raising a warning.
    for (pugi::xml_node node : manager->GameDoc.document_element().children(element)) {
      (void)node;
      ++n;
    }
    return n;
  }

  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  GameDataManager* manager = nullptr;
  GamePlay* controller = nullptr;
};

TEST_F(GameDataManagerTest, NewDocumentHasTheEightFixedElementsInOrder) {
  struct Fixed {
    const char* element;
    const char* attribute;
    const char* value;
  };
  const std::vector<Fixed> expected{
      {"trashNum", "trashNum", "0"},          {"totalScore", "score", ""},
      {"currentScore", "score", "0"},         {"timerValue", "time", ""},
      {"currentMode", "modeId", ""},          {"suggestedObject1", "objectName", ""},
      {"suggestedObject2", "objectName", ""}, {"suggestedObject3", "objectName", ""},
  };
  const pugi::xml_node root = manager->GameDoc.document_element();
  EXPECT_STREQ(root.name(), "resources");
  std::size_t i = 0;
  for (pugi::xml_node child : root.children()) {
    // Stops before reading past the table when the document has an extra element; the count after
    // the loop catches a missing one.
    ASSERT_LT(i, expected.size());
    SCOPED_TRACE(expected[i].element);
    EXPECT_STREQ(child.name(), expected[i].element);
    // pugixml gives an empty string as the value of a missing attribute, so without this check a
    // missing one would pass wherever an empty value is expected.
    ASSERT_TRUE(child.attribute(expected[i].attribute));
    EXPECT_STREQ(child.attribute(expected[i].attribute).value(), expected[i].value);
    EXPECT_EQ(std::distance(child.attributes_begin(), child.attributes_end()), 1);
    EXPECT_FALSE(child.first_child());
    ++i;
  }
  EXPECT_EQ(i, expected.size());
  const pugi::xml_node declaration = manager->GameDoc.first_child();
  ASSERT_EQ(declaration.type(), pugi::node_declaration);
  EXPECT_STREQ(declaration.attribute("version").value(), "1.0");
  EXPECT_STREQ(declaration.attribute("encoding").value(), "UTF-16");
  EXPECT_STREQ(declaration.attribute("standalone").value(), "no");
}

TEST_F(GameDataManagerTest, TextFormLeavesTheDeclarationOutAndParsesBackToTheSameText) {
  manager->createHexElement(0, 4, {0.25f, 0.5f, 0.75f, 1.f}, controller->hexSprite[1]);
  manager->createBombElement(0, 4, 7);
  const std::string text = manager->DocumentText();
  EXPECT_EQ(text.rfind("<resources>", 0), 0u) << text;
  EXPECT_EQ(text.find("<?xml"), std::string::npos);
  pugi::xml_document parsed;
  ASSERT_TRUE(game_document::Parse(parsed, text));
  EXPECT_NE(parsed.first_child().type(), pugi::node_declaration);
  EXPECT_EQ(game_document::Text(parsed), text);
  // Indented text: white space between elements is dropped when read back.
  EXPECT_FALSE(game_document::Entry(parsed, "hex", 0, 4).first_child().type() == pugi::node_pcdata);
  EXPECT_FALSE(game_document::Parse(parsed, "<resources><hex></resources>"));
}

TEST_F(GameDataManagerTest, CellEntryIsCreatedOnceAndUpdatedInPlace) {
  pugi::xml_node first = manager->createHexElement(3, 5, {0.1f, 0.2f, 0.3f, 0.4f}, controller->hexSprite[1]);
  ASSERT_TRUE(first);
  EXPECT_STREQ(first.attribute("row").value(), "3");
  EXPECT_STREQ(first.attribute("col").value(), "5");
  EXPECT_STREQ(first.first_attribute().name(), "row");
  EXPECT_STREQ(first.first_child().name(), "color");
  EXPECT_STREQ(first.last_child().name(), "sprite");
  EXPECT_FALSE(first.child("color").attribute("a")) << "alpha is not stored";
  EXPECT_EQ(first.child("sprite").attribute("sn").as_int(), 1);

  // This sprite is a new object that shares only its name with the table entries, so the match has
  // to be by name.
  pugi::xml_node again = manager->createHexElement(3, 5, {0.9f, 0.8f, 0.7f, 1.f}, Sprite("Hex/Red"));
  EXPECT_EQ(again, first);
  EXPECT_EQ(Count("hex"), 1);
  EXPECT_STREQ(again.child("color").attribute("r").value(), "0.9");
  // The last table entry of that name counts.
  EXPECT_EQ(again.child("sprite").attribute("sn").as_int(), 2);
  // A name absent from the table and a null sprite both give 99.
  manager->createHexElement(3, 5, {0.9f, 0.8f, 0.7f, 1.f}, Sprite("Hex/Empty"));
  EXPECT_EQ(again.child("sprite").attribute("sn").as_int(), 99);
  manager->createHexElement(3, 5, {0.9f, 0.8f, 0.7f, 1.f}, nullptr);
  EXPECT_EQ(again.child("sprite").attribute("sn").as_int(), 99);
  manager->createHexElement(3, 6, {0.f, 0.f, 0.f, 1.f}, nullptr);
  EXPECT_EQ(Count("hex"), 2);
}

// A number format with a decimal comma, as some devices have.
class CommaDecimals : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
};

TEST_F(GameDataManagerTest, TintComponentsUseSevenSignificantDigitsWhateverTheGlobalLocale) {
  // The new locale takes ownership of the facet, so nothing deletes it here. The global locale
  // belongs to the whole process, so the previous one has to go back at the end, or later tests
  // would format with a comma.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  struct Case {
    float value;
    const char* text;
  };
  // Seven digits round 0.123456789 up to 0.1234568 and cut 60/255, about 0.23529412, to 0.2352941;
  // whole and short values get no trailing zeros.
  const Case cases[] = {
      {0.5f, "0.5"}, {1.f, "1"}, {0.f, "0"}, {0.123456789f, "0.1234568"}, {60.f / 255.f, "0.2352941"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case overwrites the entry at (1, 1), so the last one, 60/255, is left for the check
    // after the loop.
    manager->createHexElement(1, 1, {c.value, 0.f, 0.f, 1.f}, nullptr);
    const pugi::xml_node color = game_document::Entry(manager->GameDoc, "hex", 1, 1).child("color");
    EXPECT_STREQ(color.attribute("r").value(), c.text);
    EXPECT_NEAR(game_document::ParseFloat(color.attribute("r").value()), c.value, 1e-7f);
  }
  // What is written reads back through the text form as the same colour.
  pugi::xml_document parsed;
  ASSERT_TRUE(game_document::Parse(parsed, manager->DocumentText()));
  const pugi::xml_node color = game_document::Entry(parsed, "hex", 1, 1).child("color");
  // Alpha is not stored, so it has to be supplied as 1 for the comparison.
  const engine::Color back{game_document::ParseFloat(color.attribute("r").value()), 0.f, 0.f, 1.f};
  EXPECT_TRUE(engine::ColorsEqual(back, {60.f / 255.f, 0.f, 0.f, 1.f}));
  std::locale::global(previous);
}

TEST_F(GameDataManagerTest, BombEntriesAreCreatedUpdatedAndRemovedByAddress) {
  manager->createBombElement(4, 4, 7);
  // The same address again changes the number from 7 to 5 and adds no second entry.
  pugi::xml_node bomb = manager->createBombElement(4, 4, 5);
  EXPECT_EQ(Count("bomb"), 1);
  EXPECT_STREQ(bomb.attribute("number").value(), "5");
  EXPECT_STREQ(bomb.first_attribute().name(), "row");
  EXPECT_STREQ(bomb.last_attribute().name(), "number");
  manager->createBombElement(4, 5, 9);

  // Comparing the whole text shows a change anywhere in the document, not just in the number of
  // bombs.
  const std::string before = manager->DocumentText();
  manager->removeBombNode(6, 6);
  EXPECT_EQ(manager->DocumentText(), before) << "no bomb there: nothing changes";
  manager->removeBombNode(4, 4);
  EXPECT_EQ(Count("bomb"), 1);
  EXPECT_TRUE(game_document::Entry(manager->GameDoc, "bomb", 4, 5));
}

TEST_F(GameDataManagerTest, ResetDiscardsTheGameTheStoredCopyAndTheSnapshots) {
  // Everything the reset must drop is given a value first, or the checks below would pass on a
  // fresh manager.
  manager->createHexElement(0, 4, {1.f, 0.f, 0.f, 1.f}, nullptr);
  manager->SetFixedValue("currentScore", "score", "120");
  manager->lastMoveData = "a";
  manager->currentMoveData = "b";
  engine::PlayerPrefs::SetString("TessaroGameData", "stored");
  engine::PlayerPrefs::SetString("lastMoveData", "stored");
  manager->ResetGameData();
  EXPECT_EQ(Count("hex"), 0);
  EXPECT_EQ(manager->FixedValue("currentScore", "score"), "0");
  EXPECT_TRUE(manager->lastMoveData.empty());
  EXPECT_TRUE(manager->currentMoveData.empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TessaroGameData"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("lastMoveData"));
}

TEST_F(GameDataManagerTest, EnablingMakesANewDocumentAndASecondManagerRemovesItself) {
  manager->createHexElement(0, 4, {1.f, 0.f, 0.f, 1.f}, nullptr);
  // The cell entry lives only in the document, so switching the object off and on loses it.
  manager->gameObject()->SetActive(false);
  manager->gameObject()->SetActive(true);
  EXPECT_EQ(Count("hex"), 0);

  engine::GameObject* second = engine.scene().CreateRoot("Second");
  second->AddComponent<GameDataManager>();
  // Within this step the second manager removes its whole game object, not just the component, and
  // instance stays with the first.
  engine.Step();
  EXPECT_EQ(engine.scene().Find("Second"), nullptr);
  EXPECT_EQ(GameDataManager::instance, manager);
}

}  // namespace
}  // namespace game
