#include "game/state/game_data_manager.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/state/game_document.h"
#include "game/state/trush_manager.h"
#include "rules/stored_game.h"
#include "ui/game_controller.h"
#include "ui/game_recorder.h"
#include "ui/rate_us_manger.h"
#include "ui/settings_manager.h"

namespace game {
GameDataManager::GameDataManager() {
  RegisterInvokable("CheckForLastStatus", [this] { CheckForLastStatus(); });
}

void GameDataManager::Awake() {
  // A later duplicate destroys its object and never claims `instance`. The guards in `OnEnable`
  // and `OnDestroy` then keep it from making a document or clearing the owner's pointer.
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
  if (hasFocus) return;
  SaveOnFocusLost();
  // A store that could not be written is tried again at each of these saves.
  engine::PlayerPrefs::Save();
}

void GameDataManager::SaveOnFocusLost() {
  static constexpr std::array<std::string_view, 3> kGameWindows{"GamePlay", "Settings-Screen-GamePlay",
                                                                "Quit-Confirm-Play"};
  // Resumed but not restored yet (the board starts a frame later): the score and cells are
  // not in play yet, and the store still holds this very game.
  if (PlayFromLastStatus) return;
  GameController* shell = GameController::instance;
  GamePlay* controller = GamePlay::instance;
  if (!shell || shell->WindowStack.empty() || !controller) return;
  const engine::GameObject* top = shell->TopWindow();
  if (!top || std::find(kGameWindows.begin(), kGameWindows.end(), top->name) == kGameWindows.end()) return;
  // A finished game (its game-over presentation still on screen) is not one to resume.
  if (controller->HasGameEnded()) {
    ForgetStoredGame();
    return;
  }
  const TrushManager* trash = TrushManager::instance;
  SetFixedValue("trashNum", "trashNum", std::to_string(trash ? trash->trashNum : 0));
  SetFixedValue("totalScore", "score", std::to_string(controller->BestScore));
  // The move save ran 0.2 s after the last drop, before the points of a longer clearing
  // were added; without this a resumed game would lose them.
  SetFixedValue("currentScore", "score", std::to_string(controller->Score));
  SetFixedValue("currentMode", "modeId", std::to_string(static_cast<int>(GamePlay::GamePlayMode)));
  SetFixedValue("timerValue", "time", std::to_string(controller->TimerValue));
  engine::PlayerPrefs::SetString("TessaroGameData", DocumentText());
  engine::PlayerPrefs::SetString("lastMoveData", lastMoveData);
  if (const GameRecorder* recorder = GameRecorder::instance) recorder->StoreRunning();
}

bool GameDataManager::HasStoredGame() { return !engine::PlayerPrefs::GetString("TessaroGameData", "").empty(); }

void GameDataManager::CheckForLastStatus() {
  const std::string stored = engine::PlayerPrefs::GetString("TessaroGameData", "");
  if (!stored.empty()) {
    const bool parsed = game_document::Parse(GameDoc, stored);
    // A failed parse counts as damaged without asking the judge, so a half-read document is never
    // inspected.
    const rules::document::ResumeVerdict verdict =
        parsed ? rules::document::JudgeStoredGame(GameDoc) : rules::document::ResumeVerdict::Damaged;
    // Nothing of ours writes a damaged text, but a damaged store must not stop the launch.
    if (verdict == rules::document::ResumeVerdict::Damaged) {
      engine::LogWarning("game", "the stored game is damaged and is discarded");
    } else if (verdict == rules::document::ResumeVerdict::Ended) {
      engine::LogWarning("game", "the stored game had ended (a bomb went off) and is discarded");
    }
    if (verdict != rules::document::ResumeVerdict::Resume) {
      // The text was parsed straight into the live `GameDoc`, so a rejected game must be cleared
      // from memory as well as from the store.
      ResetGameData();
      ActivingLastSession = false;
      lastMoveData.clear();
    } else {
      PlayFromLastStatus = true;
      const std::int32_t modeId = game_document::ParseInt(FixedValue("currentMode", "modeId"));
      // 0 is hex, 1 is bomb and any other number is timer. This is set before `UIShow`, so the
      // screen opens with the stored mode in place.
      GamePlay::GamePlayMode = modeId == 0 ? GameMode::hex : modeId == 1 ? GameMode::bomb : GameMode::timer;
      if (GamePlay* controller = GamePlay::instance) controller->UIShow();
      lastMoveData = engine::PlayerPrefs::GetString("lastMoveData", "");
      // Undo works on a pair of texts: the earlier one comes from the store, the current one from
      // the document just parsed.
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

void GameDataManager::ForgetStoredGame() {
  engine::PlayerPrefs::DeleteKey("TessaroGameData");
  engine::PlayerPrefs::DeleteKey("lastMoveData");
  GameRecorder::ForgetRunning();
}

void GameDataManager::ResetGameData() {
  game_document::MakeNew(GameDoc);
  engine::PlayerPrefs::DeleteKey("TessaroGameData");
  engine::PlayerPrefs::DeleteKey("lastMoveData");
  GameRecorder::ForgetRunning();
  lastMoveData.clear();
  currentMoveData.clear();
}

pugi::xml_node GameDataManager::createHexElement(std::int32_t rowId, std::int32_t columnId,
                                                 const engine::Color& hexColor, const engine::SpritePtr& hexImage) {
  return rules::document::WriteCell(GameDoc, rowId, columnId, TintOf(hexColor), LookOf(hexImage));
}

pugi::xml_node GameDataManager::createBombElement(std::int32_t rowId, std::int32_t columnId, std::int32_t bomb) {
  return rules::document::WriteBomb(GameDoc, rowId, columnId, bomb);
}

void GameDataManager::removeBombNode(std::int32_t rowId, std::int32_t columnId) {
  rules::document::RemoveBombs(GameDoc, rowId, columnId);
}

bool GameDataManager::UndoSnapshotIsSound() const {
  if (lastMoveData.empty()) return true;
  pugi::xml_document snapshot;
  // A snapshot taken in play has no mode yet (the focus save writes it), so only the layout
  // and the score it brings back are judged.
  return game_document::Parse(snapshot, lastMoveData) && game_document::HasFixedElements(snapshot) &&
         game_document::IsInteger(game_document::FixedElement(snapshot, "currentScore").attribute("score").value());
}

std::string GameDataManager::DocumentText() const { return game_document::Text(GameDoc); }

// An unknown element is ignored while a missing attribute is added, so a misspelt element name
// loses the value without a sign.
void GameDataManager::SetFixedValue(const char* element, const char* attribute, const std::string& value) {
  pugi::xml_node node = game_document::FixedElement(GameDoc, element);
  if (!node) return;
  pugi::xml_attribute a = node.attribute(attribute);
  if (!a) a = node.append_attribute(attribute);
  a.set_value(value.c_str());
}

// A missing element or attribute gives "" through pugixml's null handles, leaving it to the caller
// to decide what absence means.
std::string GameDataManager::FixedValue(const char* element, const char* attribute) const {
  return game_document::FixedElement(GameDoc, element).attribute(attribute).value();
}

}  // namespace game
