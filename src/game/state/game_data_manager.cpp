#include "game/state/game_data_manager.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/state/game_document.h"
#include "game/state/trush_manager.h"
#include "ui/game_controller.h"
#include "ui/rate_us_manger.h"
#include "ui/settings_manager.h"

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

GameDataManager::GameDataManager() {
  RegisterInvokable("CheckForLastStatus", [this] { CheckForLastStatus(); });
}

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

void GameDataManager::Start() { Invoke("CheckForLastStatus", 0.2f); }

void GameDataManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameDataManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) SaveOnFocusLost();
}

void GameDataManager::SaveOnFocusLost() {
  static constexpr std::array<std::string_view, 3> kGameWindows{"GamePlay", "Settings-Screen-GamePlay",
                                                                "Quit-Confirm-Play"};
  GameController* shell = GameController::instance;
  GamePlay* controller = GamePlay::instance;
  if (!shell || shell->WindowStack.empty() || !controller) return;
  const engine::GameObject* top = shell->TopWindow();
  if (!top || std::find(kGameWindows.begin(), kGameWindows.end(), top->name) == kGameWindows.end()) return;
  const TrushManager* trash = TrushManager::instance;
  SetFixedValue("trashNum", "trashNum", std::to_string(trash ? trash->trashNum : 0));
  SetFixedValue("totalScore", "score", std::to_string(controller->BestScore));
  SetFixedValue("currentMode", "modeId", std::to_string(static_cast<int>(GamePlay::GamePlayMode)));
  SetFixedValue("timerValue", "time", std::to_string(controller->TimerValue));
  engine::PlayerPrefs::SetString("TessaroGameData", DocumentText());
  engine::PlayerPrefs::SetString("lastMoveData", lastMoveData);
}

void GameDataManager::CheckForLastStatus() {
  const std::string stored = engine::PlayerPrefs::GetString("TessaroGameData", "");
  if (!stored.empty()) {
    const bool parsed = game_document::Parse(GameDoc, stored);
    // Nothing of ours writes such a text, but a damaged store must not stop the launch.
    const bool sound = parsed && game_document::HasFixedElements(GameDoc) &&
                       game_document::IsInteger(FixedValue("currentMode", "modeId")) &&
                       game_document::IsInteger(FixedValue("trashNum", "trashNum"));
    if (!sound) engine::LogWarning("game", "the stored game is damaged and is discarded");
    const std::int32_t score = sound ? game_document::ParseInt(FixedValue("currentScore", "score"), 0) : 0;
    if (score <= 0 || !GameDoc.document_element().child("hex")) {
      ResetGameData();
      ActivingLastSession = false;
      lastMoveData.clear();
    } else {
      PlayFromLastStatus = true;
      const std::int32_t modeId = game_document::ParseInt(FixedValue("currentMode", "modeId"));
      GamePlay::GamePlayMode = modeId == 0 ? GameMode::hex : modeId == 1 ? GameMode::bomb : GameMode::timer;
      if (GamePlay* controller = GamePlay::instance) controller->UIShow();
      lastMoveData = engine::PlayerPrefs::GetString("lastMoveData", "");
      currentMoveData = DocumentText();
      if (SettingsManager* settings = SettingsManager::instance) settings->ShowGamePlayPageBtn();
      ActivingLastSession = true;
      if (TrushManager* trash = TrushManager::instance) {
        trash->trashNum = game_document::ParseInt(FixedValue("trashNum", "trashNum"));
      }
    }
  }
  if (RateUsManger* rating = RateUsManger::instance) rating->RateUIAutoShow();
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
