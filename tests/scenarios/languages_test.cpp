// The 34 languages in the real scene: the first launch follows the desktop, the picker's
// buttons switch every label, the choice survives a relaunch, and every label's longest
// translation fits its place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../localization/desktop_language.h"
#include "app/scene/game_commands.h"
#include "app/scene/game_scene.h"
#include "app/scene/language_pages.h"
#include "app/scene/language_picker_screen.h"
#include "app/scene/localized_label.h"
#include "app/script_runner.h"
#include "engine/core/engine.h"
#include "engine/engine_factory.h"
#include "engine/platform/player_prefs.h"
#include "engine/text/text_rasterizer.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "localization/language_fonts.h"
#include "localization/localized_font.h"
#include "localization/localized_string.h"
#include "localization/omu_localization.h"
#include "localization/trans_manager.h"

namespace app {
namespace {

using omu::Language;
using omu::testing::DesktopLanguage;

// Fixture for whole launches of the program. A test first sets the desktop language, and any
// stored choice it needs, and only then launches, because the scene settles its language from
// those two while it starts. After that it opens the picker and reads labels, the current language
// and the stored name. Calling Launch a second time plays a relaunch, since the preferences
// outlive the engine.
class LanguagesTest : public ::testing::Test {
 protected:
  // Preferences are shared by the whole process, so a language stored by an earlier test would
  // outrank the desktop's in the next one. The switch to memory comes before the wipe, so the wipe
  // falls on the memory store.
  LanguagesTest() {
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
  }

  // One launch of the program: a fresh engine and scene, and its first frames.
  void Launch() {
    // The runner was built on the engine and its backend, so it goes first. The old engine is gone
    // before the new one is made, and two scenes never exist at once.
    runner_.reset();
    engine_.reset();
    engine_ =
        engine::CreateEngine({.headless = true, .size = {1080, 1920}, .seed = 3, .silentAudio = true, .render = false});
    BuildGameScene(engine_->scene(), {.music = false});
    // The cast is unchecked: it relies on the headless engine above having a VirtualBackend.
    runner_ = std::make_unique<ScriptRunner>(*engine_, static_cast<engine::VirtualBackend&>(engine_->backend()));
    // Tests read the current and the stored language straight after Launch, so this first frame
    // belongs to the launch.
    engine_->Step();
  }

  // Labels of a window start, and so take their text, when the window is first shown; the
  // window has slid in half a second later.
  void ShowPicker() {
    // ASSERT macros return from the function they stand in, which is why this helper is void. A
    // failure here ends the helper, while the calling test runs on.
    ASSERT_TRUE(OpenLanguagePicker());
    engine_->Advance(0.5);
  }

  // The fallback tells "nothing stored yet" apart from any language name.
  [[nodiscard]] static std::string Stored() { return engine::PlayerPrefs::GetString("userlanguage", "<none>"); }
  [[nodiscard]] engine::GameObject* Find(const std::string& path) const { return engine_->scene().Find(path); }
  // Paths are relative to the picker's window, such as "CloseBtn/Label". A missing object gives
  // null.
  [[nodiscard]] engine::Text* PickerLabel(const std::string& path) const {
    engine::GameObject* object = Find("Canvas/TransScreen/TransUI/Window/" + path);
    return object ? object->GetComponent<engine::Text>() : nullptr;
  }

  // Presses and releases at the object's point on the canvas, so the tap takes the pointer's route
  // and not a direct call to the button. An object hidden by itself or by a parent fails the test
  // before the press.
  void Tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->activeInHierarchy()) << object->name << " is not on screen";
    const engine::Vector2 at = runner_->CanvasPointOf(*object);
    runner_->Press(at);
    runner_->Release(at);
  }

  // Declared before the runner, so that it is destroyed after it: the same order as in Launch.
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<ScriptRunner> runner_;
};

TEST_F(LanguagesTest, AFrenchDesktopStartsTheFirstLaunchInFrench) {
  const DesktopLanguage desktop("fr_FR.UTF-8");
  Launch();
  EXPECT_EQ(omu::OmuLocalization::CurrentLanguage(), Language::French);
  // The language taken from the desktop is written to the preferences as well, so later launches
  // find it there as a stored choice.
  EXPECT_EQ(Stored(), "French");
  ShowPicker();
  engine::Text* close = PickerLabel("CloseBtn/Label");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text, "Fermer");
}

TEST_F(LanguagesTest, ADesktopLanguageThePickerDoesNotOfferStartsInEnglish) {
  // A language with no button, a locale that names no language, and a bare code without country or
  // encoding.
  for (const char* locale : {"nb_NO.UTF-8", "C.UTF-8", "eo"}) {
    SCOPED_TRACE(locale);
    // The previous round stored "English", which would decide this launch whatever the desktop
    // says.
    engine::PlayerPrefs::DeleteAll();
    const DesktopLanguage desktop(locale);
    Launch();
    EXPECT_EQ(omu::OmuLocalization::CurrentLanguage(), Language::English);
    EXPECT_EQ(Stored(), "English");
    ShowPicker();
    EXPECT_EQ(PickerLabel("CloseBtn/Label")->text, "Close");
  }
}

TEST_F(LanguagesTest, TappingKoreanSwitchesEveryLabelAndTheNextLaunchStartsInKorean) {
  const DesktopLanguage desktop("en_US.UTF-8");
  Launch();
  std::string error;
  // Opens a game first, so that the best score label is covered by the checks further down too.
  ASSERT_TRUE(StartModeFromCommandLine("hex", error)) << error;
  engine_->Advance(0.5);
  ShowPicker();
  EXPECT_EQ(PickerLabel("CurrentName")->text, "English");

  Tap(Find("Canvas/TransScreen/TransUI/Window/TransList/Korean"));
  EXPECT_EQ(omu::OmuLocalization::CurrentLanguage(), Language::Korean);
  EXPECT_EQ(Stored(), "Korean");
  EXPECT_EQ(PickerLabel("CloseBtn/Label")->text, "닫기");
  EXPECT_EQ(PickerLabel("CurrentName")->text, "한국어");
  EXPECT_TRUE(Find("Canvas/TransScreen/TransUI/Window/TransList/Korean/Selected")->activeSelf());
  EXPECT_FALSE(Find("Canvas/TransScreen/TransUI/Window/TransList/English/Selected")->activeSelf());
  // Every registered label of the scene speaks Korean and is drawn in the Korean face.
  int labels = 0;
  // Entries can be null or have lost their label. These are skipped, and the count after the loop
  // makes sure that some were really checked.
  for (const auto& entry : *omu::LocalizedString::LocalizedStrings) {
    const engine::Text* label = entry ? entry->label.get() : nullptr;
    if (!label) continue;
    ++labels;
    // A key without a translation is expected to leave its label empty.
    EXPECT_EQ(label->text, omu::OmuLocalization::GetValueOf(entry->key).value_or("")) << entry->key;
    // The face depends on the text as well as on the language, so it is looked up for each label's
    // own text.
    EXPECT_EQ(label->font.family, omu::LanguageFonts::For(Language::Korean, label->text).family) << entry->key;
    // The check above takes its answer from the game's own lookup; this one pins the family by
    // name.
    if (entry->key == "BtnClose") {
      EXPECT_EQ(label->font.family, "Noto Sans CJK KR");
    }
  }
  EXPECT_GT(labels, 0);
  const engine::Text* best = Find("Canvas/GamePlay/GamePlay-Content/txtBestScore")->GetComponent<engine::Text>();
  EXPECT_EQ(best->font.family, "Noto Sans CJK KR") << "labels the game writes follow the face too";

  // The close button slides the window away.
  engine_->Advance(0.6);  // past the input block of the tap
  Tap(Find("Canvas/TransScreen/TransUI/Window/CloseBtn"));
  engine_->Advance(0.5);
  EXPECT_FALSE(Find("Canvas/TransScreen/TransUI")->activeSelf());

  // The desktop now says French while the store says Korean, so the relaunch shows which of the
  // two wins.
  const DesktopLanguage french("fr_FR.UTF-8");
  Launch();
  EXPECT_EQ(omu::OmuLocalization::CurrentLanguage(), Language::Korean);
  ShowPicker();
  EXPECT_EQ(PickerLabel("CloseBtn/Label")->text, "닫기");
}

TEST_F(LanguagesTest, TheMainScreensLanguageButtonOpensThePickerOverEveryScreen) {
  const DesktopLanguage desktop("C");
  Launch();
  engine_->Advance(0.5);
  Tap(Find("Canvas/MainScreen/MainScreen-Content/LanguageBtn"));
  engine_->Advance(0.5);
  engine::GameObject* canvas = Find("Canvas");
  // The picker has to be the canvas's last child to lie over its sibling screens.
  EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1)->name, "TransScreen");
  EXPECT_TRUE(Find("Canvas/TransScreen/TransUI")->activeInHierarchy());
  EXPECT_EQ(PickerLabel("CloseBtn/Label")->text, "Close");
}

TEST_F(LanguagesTest, ThePagesReachEveryLanguageAndOpenOnTheCurrentOne) {
  const DesktopLanguage desktop("C");
  engine::PlayerPrefs::SetString("userlanguage", "ChineseTW");
  Launch();
  ShowPicker();
  auto* pages = Find("Canvas/TransScreen/TransUI")->GetComponent<LanguagePages>();
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->PageCount(), 3);
  // Pages count from 0 in code and from 1 on the label, so page 2 reads "3 / 3".
  EXPECT_EQ(pages->page(), 2) << "ChineseTW is the last button";
  EXPECT_EQ(PickerLabel("PageNumber")->text, "3 / 3");

  engine::GameObject* list = Find("Canvas/TransScreen/TransUI/Window/TransList");
  ASSERT_EQ(list->childCount(), omu::kLanguageCount);
  std::vector<int> seen(omu::kLanguageCount, 0);
  // Starting on page 2, the three turns show pages 0, 1 and 2, so the walk also covers the wrap
  // from the last page to the first.
  for (int turn = 0; turn < pages->PageCount(); ++turn) {
    Tap(Find("Canvas/TransScreen/TransUI/Window/NextPage"));
    int shown = 0;
    for (int i = 0; i < list->childCount(); ++i) {
      engine::GameObject* button = list->GetChild(i);
      // Buttons of the other pages stay in the list but are inactive, so a child's index always
      // matches its place in AllLanguages.
      if (!button->activeSelf()) continue;
      ++shown;
      ++seen[static_cast<std::size_t>(i)];
      EXPECT_EQ(button->name, omu::LanguageName(omu::AllLanguages()[static_cast<std::size_t>(i)]));
      const engine::Image* flag = button->Find("Flag")->GetComponent<engine::Image>();
      ASSERT_NE(flag->sprite, nullptr) << button->name << " has no flag";
    }
    EXPECT_LE(shown, LanguagePages::kPerPage);
  }
  EXPECT_EQ(seen, std::vector<int>(omu::kLanguageCount, 1)) << "each button on exactly one page";
  EXPECT_EQ(pages->page(), 2) << "three turns go round to where they began";
  Tap(Find("Canvas/TransScreen/TransUI/Window/PreviousPage"));
  EXPECT_EQ(pages->page(), 1);
}

TEST_F(LanguagesTest, TheCommandLineLanguageActsAsATapAndStays) {
  const DesktopLanguage desktop("de_DE.UTF-8");
  Launch();
  std::string error;
  // An unknown name is refused and changes nothing: the German taken from the desktop is still
  // current below.
  EXPECT_FALSE(ApplyLanguageFromCommandLine("Klingon", error));
  EXPECT_NE(error.find("ChineseTW"), std::string::npos) << "the error lists the languages: " << error;
  EXPECT_EQ(omu::OmuLocalization::CurrentLanguage(), Language::German);

  // Case does not matter on the command line, yet the stored name is the button's spelling.
  ASSERT_TRUE(ApplyLanguageFromCommandLine("arabic", error)) << error;
  EXPECT_EQ(omu::OmuLocalization::CurrentLanguage(), Language::Arabic);
  EXPECT_EQ(Stored(), "Arabic") << "the button's own name is what a tap stores";
  ShowPicker();
  EXPECT_EQ(PickerLabel("CloseBtn/Label")->text, "إغلاق");
  EXPECT_EQ(PickerLabel("CloseBtn/Label")->font.direction, engine::TextDirection::RightToLeft);
  // The desktop is still German here, so Arabic can only come from the store.
  Launch();
  EXPECT_EQ(omu::OmuLocalization::CurrentLanguage(), Language::Arabic);
}

TEST_F(LanguagesTest, TheCommandLineLanguageWorksBeforeTheFirstFrame) {
  const DesktopLanguage desktop("C");
  // Built by hand because Launch would already run a frame. There is no runner in this test, so
  // Tap cannot be used.
  engine_ =
      engine::CreateEngine({.headless = true, .size = {540, 960}, .seed = 3, .silentAudio = true, .render = false});
  BuildGameScene(engine_->scene(), {.music = false});
  std::string error;
  ASSERT_TRUE(ApplyLanguageFromCommandLine("Thai", error)) << error;
  engine_->Advance(0.5);
  EXPECT_EQ(omu::OmuLocalization::CurrentLanguage(), Language::Thai);
  ShowPicker();
  EXPECT_EQ(PickerLabel("CloseBtn/Label")->text, omu::OmuLocalization::GetValueOf("BtnClose").value_or("?"));
  EXPECT_EQ(PickerLabel("CloseBtn/Label")->font.family, "Noto Sans Thai");
}

TEST_F(LanguagesTest, AGameOpenedFromTheCommandLineWritesItsTextsInThePlayersLanguage) {
  const DesktopLanguage desktop("C");
  engine::PlayerPrefs::SetString("userlanguage", "German");
  engine_ =
      engine::CreateEngine({.headless = true, .size = {540, 960}, .seed = 3, .silentAudio = true, .render = false});
  BuildGameScene(engine_->scene(), {.music = false});
  std::string error;
  // The game opens before any frame has run, when the stored language must already reach the text
  // it writes.
  ASSERT_TRUE(StartModeFromCommandLine("hex", error)) << error;
  engine_->Advance(0.5);
  const engine::Text* best = Find("Canvas/GamePlay/GamePlay-Content/txtBestScore")->GetComponent<engine::Text>();
  EXPECT_EQ(best->text, omu::OmuLocalization::GetFormatedValueOf("TxtBestNum", 0).value_or("?"));
  // rfind with position 0 matches only at the start of the text. The German word is spelled out
  // here, so the check does not lean on the table lookup above.
  EXPECT_EQ(best->text.rfind("Rekord", 0), 0u) << best->text;
  EXPECT_EQ(Stored(), "German");
}

// Whether the label's text fits its rectangle at `pixelSize` (the canvas is drawn at one
// pixel a unit on the reference screen).
bool FitsAt(const engine::Text& label, int pixelSize) {
  const engine::Vector2 size = label.gameObject()->transform().size();
  const engine::TextRasterizer raster(label.font, pixelSize);
  // Without a usable face nothing can be measured, and the label counts as fitting.
  if (!raster.ok()) return true;
  // A label that does not wrap passes 0 in place of a width, and its lines must then fit the
  // rectangle as they are.
  const auto lines = raster.Wrap(engine::DecodeUtf8(label.text), label.wrap ? static_cast<int>(size.x) : 0);
  int widest = 0;
  for (const auto& line : lines) widest = std::max(widest, raster.Measure(line));
  return widest <= static_cast<int>(size.x) &&
         raster.Height(static_cast<int>(lines.size()), label.lineSpacing) <= size.y;
}

// A label's text fits its place without shrinking below three quarters of its size (a
// display size may go down to 40): a script whose face runs taller (Arabic's is half as tall
// again as Latin's) or a long translation still reads at the size of its neighbours.
::testing::AssertionResult Fits(const engine::Text& label) {
  // With best fit, a size of 40 may shrink to 30, and a size of 80 to 40 because 60 is capped
  // there; a larger minSize raises either limit. Without best fit the text must fit at its full
  // size.
  const int smallest = label.bestFit ? std::max(label.minSize, std::min(label.fontSize * 3 / 4, 40)) : label.fontSize;
  if (FitsAt(label, smallest)) return ::testing::AssertionSuccess();
  // Only for the message: steps down to the first size that fits, stopping at 1.
  int largest = smallest;
  while (largest > 1 && !FitsAt(label, largest)) --largest;
  return ::testing::AssertionFailure() << label.gameObject()->name << " \"" << label.text << "\" fits only at "
                                       << largest << " px of " << label.fontSize << " in "
                                       << label.gameObject()->transform().size().x << " x "
                                       << label.gameObject()->transform().size().y;
}

TEST_F(LanguagesTest, EveryLabelsTextFitsItsPlaceInEveryLanguage) {
  const DesktopLanguage desktop("C");
  Launch();
  ShowPicker();
  std::vector<engine::Text*> labels;
  // Inactive objects are included, so screens that were never opened are measured too. The
  // pointers are collected once and serve every language, so the scene must not be rebuilt inside
  // the loop.
  Find("Canvas")->GetComponentsInChildren(labels, true);
  for (const Language language : omu::AllLanguages()) {
    SCOPED_TRACE(omu::LanguageName(language));
    ASSERT_TRUE(omu::OmuLocalization::ChangeLanguage(language));
    for (engine::Text* label : labels) {
      // Labels of screens not shown yet have not started: they get the text and font their
      // start would give them.
      if (const auto* localized = label->gameObject()->GetComponent<omu::LocalizedString>()) {
        label->text = omu::OmuLocalization::GetValueOf(localized->key).value_or("");
        // Applied after the text is set, since the choice of face looks at the text.
        omu::LanguageFonts::ApplyToText(*label, language);
        EXPECT_TRUE(Fits(*label)) << localized->key;
      }
      // The main screen's best scores, with a long one stored.
      if (auto* score = label->gameObject()->GetComponent<LocalizedLabel>()) {
        // Stored before Refresh, so that the label is rewritten with the seven-digit score.
        engine::PlayerPrefs::SetInt(score->scoreKey, 1234567);
        score->Refresh();
        EXPECT_TRUE(Fits(*label));
      }
    }
    // Labels the game writes from the tables, with long numbers.
    const std::string score = "1234567";
    // Built anew in each round, after the language change, so the texts are in that round's
    // language. The game over reason appears twice because one label carries either message.
    for (const auto& [path, text] : std::vector<std::pair<std::string, std::string>>{
             {"Canvas/GamePlay/GamePlay-Content/txtBestScore",
              *omu::OmuLocalization::GetFormatedValueOf("TxtBestNum", score)},
             {"Canvas/GameOver/GameOverUI/Panel/ScorePlate/txtBestScore",
              *omu::OmuLocalization::GetFormatedValueOf("TxtBestNum", score)},
             {"Canvas/GameOver/GameOverUI/Panel/txtGameOverReason", *omu::OmuLocalization::GetValueOf("TipsNoPlace")},
             {"Canvas/GameOver/GameOverUI/Panel/txtGameOverReason", *omu::OmuLocalization::GetValueOf("TipsBombOver")},
             {"Canvas/GamePlay/GamePlay-Content/ReasonPanel/txtGameOverReason",
              *omu::OmuLocalization::GetValueOf("TipsTimeOut")},
             {"Canvas/Records-Screen/MainUI/WindowUI/Row-1/Detail",
              *omu::OmuLocalization::GetFormatedValueOf("TxtRecordDetail", "999", "9999")},
         }) {
      SCOPED_TRACE(path);
      engine::GameObject* object = Find(path);
      ASSERT_NE(object, nullptr);
      auto* label = object->GetComponent<engine::Text>();
      label->text = text;
      omu::LanguageFonts::ApplyTo(*label, language);
      EXPECT_TRUE(Fits(*label));
    }
  }
  // The own names on the buttons, each in its own script.
  std::vector<engine::Text*> names;
  // Buttons on hidden pages are included, so the names on all the pages are measured.
  Find("Canvas/TransScreen/TransUI/Window/TransList")->GetComponentsInChildren(names, true);
  for (const engine::Text* label : names) EXPECT_TRUE(Fits(*label));
}

}  // namespace
}  // namespace app
