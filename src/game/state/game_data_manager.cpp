#include "game/state/game_data_manager.h"

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/state/game_document.h"

namespace game {
namespace {
// Index of the sprite in the controller's sprite table (the last entry of that name), or 99.
int SpriteIndex(const engine::SpritePtr& sprite) {
  int index = 99;
  GamePlay* controller = GamePlay::instance;
  if (!controller || !sprite) return index;
  for (std::size_t i = 0; i < controller->hexSprite.size(); ++i) {
    const engine::SpritePtr& entry = controller->hexSprite[i];
    if (entry && entry->name == sprite->name) index = static_cast<int>(i);
  }
  return index;
}

void WriteColor(pugi::xml_node color, const engine::Color& c) {
  auto set = [&](const char* name, float value) {
    pugi::xml_attribute attribute = color.attribute(name);
    if (!attribute) attribute = color.append_attribute(name);
    attribute.set_value(game_document::FormatFloat(value).c_str());
  };
  set("r", c.r);
  set("g", c.g);
  set("b", c.b);
}
}  // namespace

void GameDataManager::Awake() {
  if (instance && instance != this) {
    engine::Engine::current()->scene().Destroy(gameObject());
    return;
  }
  instance = this;
}

void GameDataManager::OnEnable() {
  if (instance == this) game_document::MakeNew(GameDoc);
}

void GameDataManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameDataManager::ResetGameData() {
  game_document::MakeNew(GameDoc);
  engine::PlayerPrefs::DeleteKey("TessaroGameData");
  engine::PlayerPrefs::DeleteKey("lastMoveData");
  lastMoveData.clear();
  currentMoveData.clear();
}

pugi::xml_node GameDataManager::createHexElement(std::int32_t rowId, std::int32_t columnId,
                                                 const engine::Color& hexColor, const engine::SpritePtr& hexImage) {
  const int spriteIndex = SpriteIndex(hexImage);
  if (pugi::xml_node entry = game_document::Entry(GameDoc, "hex", rowId, columnId)) {
    WriteColor(entry.child("color"), hexColor);
    entry.child("sprite").attribute("sn").set_value(spriteIndex);
    return entry;
  }
  pugi::xml_node entry = GameDoc.document_element().append_child("hex");
  entry.append_attribute("row") = rowId;
  entry.append_attribute("col") = columnId;
  WriteColor(entry.append_child("color"), hexColor);
  entry.append_child("sprite").append_attribute("sn") = spriteIndex;
  return entry;
}

pugi::xml_node GameDataManager::createBombElement(std::int32_t rowId, std::int32_t columnId, std::int32_t bomb) {
  if (pugi::xml_node entry = game_document::Entry(GameDoc, "bomb", rowId, columnId)) {
    entry.attribute("number").set_value(bomb);
    return entry;
  }
  pugi::xml_node entry = GameDoc.document_element().append_child("bomb");
  entry.append_attribute("row") = rowId;
  entry.append_attribute("col") = columnId;
  entry.append_attribute("number") = bomb;
  return entry;
}

void GameDataManager::removeBombNode(std::int32_t rowId, std::int32_t columnId) {
  while (pugi::xml_node entry = game_document::Entry(GameDoc, "bomb", rowId, columnId)) {
    GameDoc.document_element().remove_child(entry);
  }
}

std::string GameDataManager::DocumentText() const { return game_document::Text(GameDoc); }

void GameDataManager::SetFixedValue(const char* element, const char* attribute, const std::string& value) {
  pugi::xml_node node = game_document::FixedElement(GameDoc, element);
  if (!node) return;
  pugi::xml_attribute a = node.attribute(attribute);
  if (!a) a = node.append_attribute(attribute);
  a.set_value(value.c_str());
}

std::string GameDataManager::FixedValue(const char* element, const char* attribute) const {
  return game_document::FixedElement(GameDoc, element).attribute(attribute).value();
}

}  // namespace game
