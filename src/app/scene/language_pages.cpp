/*
 * Pages through the language buttons and keeps the picker's header in step with the current
 * language. Waking places the buttons and subscribes to language changes; each enabling then
 * fetches flags if needed, refreshes the marks and header, turns to the right page and starts the
 * slide. Buttons are matched to languages by object name, so those names must equal
 * omu::LanguageName.
 */
#include "app/scene/language_pages.h"

#include <algorithm>

#include "app/assets/flag_sprites.h"
#include "engine/core/transform.h"
#include "localization/language.h"
#include "localization/language_fonts.h"
#include "localization/language_own_name.h"
#include "localization/omu_localization.h"

namespace app {

// `list`, `firstCell` and `pitch` must be set before this runs, since the cells are placed here
// once.
void LanguagePages::Awake() {
  PlaceButtons();
  omu::OmuLocalization::onLanguageChanged.Add(this, [this] { ShowCurrentLanguage(); });
}

void LanguagePages::OnDestroy() { omu::OmuLocalization::onLanguageChanged.Remove(this); }

// Flags come first because the header copies its sprite from the current language's button.
void LanguagePages::OnEnable() {
  GiveFlags();
  ShowCurrentLanguage();
  ShowPage(PageOf(omu::LanguageName(omu::OmuLocalization::CurrentLanguage())));
  if (game::WindowAnimeManager* window = slide.get()) window->ShowWindowAnime();
}

// Rounds up: 25 buttons give (25 + 11) / 12 = 3 pages. At least one page is reported even with no
// buttons, which keeps the clamp and the remainders below valid.
int LanguagePages::PageCount() const {
  const int buttons = list ? list->childCount() : 0;
  return std::max(1, (buttons + kPerPage - 1) / kPerPage);
}

int LanguagePages::PageOf(const std::string& buttonName) const {
  if (!list) return 0;
  for (int i = 0; i < list->childCount(); ++i) {
    if (list->GetChild(i)->name == buttonName) return i / kPerPage;
  }
  return 0;
}

void LanguagePages::ShowPage(int index) {
  page_ = std::clamp(index, 0, PageCount() - 1);
  if (list) {
    for (int i = 0; i < list->childCount(); ++i) list->GetChild(i)->SetActive(i / kPerPage == page_);
  }
  if (pageNumber) pageNumber->text = std::to_string(page_ + 1) + " / " + std::to_string(PageCount());
}

void LanguagePages::NextPage() { ShowPage((page_ + 1) % PageCount()); }

// The page count is added before stepping back so the remainder never turns negative: from page 0
// of 3, (0 + 3 - 1) % 3 = 2.
void LanguagePages::PreviousPage() { ShowPage((page_ + PageCount() - 1) % PageCount()); }

void LanguagePages::ShowCurrentLanguage() {
  const omu::Language current = omu::OmuLocalization::CurrentLanguage();
  const std::string name = omu::LanguageName(current);
  if (list) {
    for (int i = 0; i < list->childCount(); ++i) {
      engine::GameObject* button = list->GetChild(i);
      if (engine::GameObject* mark = button->Find("Selected")) mark->SetActive(button->name == name);
    }
  }
  if (engine::Text* label = currentName.get()) {
    label->text = omu::LanguageOwnName(current);
    omu::LanguageFonts::ApplyTo(*label, current);
  }
  if (engine::Image* flag = currentFlag.get()) {
    const engine::GameObject* button = list ? list->Find(name) : nullptr;
    const engine::GameObject* buttonFlag = button ? button->Find("Flag") : nullptr;
    const engine::Image* image = buttonFlag ? buttonFlag->GetComponent<engine::Image>() : nullptr;
    // A missing button or flag image clears the header's sprite instead of leaving the previous
    // language's flag.
    flag->sprite = image ? image->sprite : nullptr;
  }
}

// Pages share the same cells, and ShowPage decides which buttons are active in them. Child 15 has
// slot 3, so it stands in column 1, row 1, one pitch right of and one below the first cell.
void LanguagePages::PlaceButtons() {
  if (!list) return;
  for (int i = 0; i < list->childCount(); ++i) {
    const int slot = i % kPerPage;
    const engine::Vector2 at{firstCell.x + pitch.x * static_cast<float>(slot % kColumns),
                             firstCell.y - pitch.y * static_cast<float>(slot / kColumns)};
    list->GetChild(i)->transform().SetAnchoredPosition(at);
  }
}

void LanguagePages::GiveFlags() {
  // Without a list the mark stays unset, so a later opening can still do the work.
  if (flagsGiven_ || !list) return;
  flagsGiven_ = true;
  FlagSprites::Register();
  const omu::OmuLocalization* manager =
      omu::OmuLocalization::LoadIfNotInScene() ? omu::OmuLocalization::InstanceReference.get() : nullptr;
  for (int i = 0; i < list->childCount(); ++i) {
    engine::GameObject* button = list->GetChild(i);
    engine::GameObject* flagObject = button->Find("Flag");
    engine::Image* image = flagObject ? flagObject->GetComponent<engine::Image>() : nullptr;
    if (!image || !manager) continue;
    // Each language's table fetches its own flag by the name it was given.
    for (const omu::LocalizedLanguage& language : manager->LocalizedLanguages()) {
      if (omu::LanguageName(language.Language()) == button->name) image->sprite = language.Flag();
    }
  }
}

}  // namespace app
