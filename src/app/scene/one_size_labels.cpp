/*
 * Keeps a group of labels at one common font size. Refresh compares the labels' texts and font
 * families with the last ones seen, and only a difference leads to new measuring. LateUpdate
 * repeats that check until three frames in a row, the one with the change included, bring nothing
 * new, then idles; enabling or a language change starts the count again.
 */
#include "app/scene/one_size_labels.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/text/text_fitting.h"
#include "localization/omu_localization.h"

namespace app {
namespace {
constexpr int kFramesToSettle = 3;
}  // namespace

void OneSizeLabels::OnEnable() {
  settledFrames_ = 0;
  SetIdle(false);
  Refresh();
  omu::OmuLocalization::onLanguageChanged.Add(this, [this] {
    settledFrames_ = 0;
    SetIdle(false);
  });
}

void OneSizeLabels::OnDisable() { omu::OmuLocalization::onLanguageChanged.Remove(this); }

void OneSizeLabels::LateUpdate() {
  Refresh();
  if (++settledFrames_ >= kFramesToSettle) SetIdle(true);
}

void OneSizeLabels::Refresh() {
  std::string shown;
  for (const engine::Ref<engine::Text>& label : labels) {
    if (const engine::Text* text = label.get()) shown += text->text + '\n' + text->font.family + '\n';
  }
  // Box sizes and fontSize are not part of this key, so changing them alone triggers no new fit.
  if (shown == shown_) return;
  shown_ = std::move(shown);
  settledFrames_ = 0;
  ShareOneSize();
}

void OneSizeLabels::ShareOneSize() {
  // Canvas units: at the sizes the screen is drawn at, each label still fits by its own best fit.
  int shared = fontSize;
  for (const engine::Ref<engine::Text>& label : labels) {
    engine::Text* text = label.get();
    if (!text || text->text.empty()) continue;
    // Start from the full size so an earlier, smaller result does not limit this one. With
    // fontSize 42 and fits of 42, 36 and 40, all labels end at 36.
    text->fontSize = fontSize;
    shared = std::min(shared, engine::FitLabel(*text, 1.f).pixelSize);
  }
  for (const engine::Ref<engine::Text>& label : labels) {
    if (engine::Text* text = label.get()) text->fontSize = shared;
  }
}

OneSizeLabels* ShareOneSize(engine::GameObject* owner, const std::vector<engine::Text*>& labels, int fontSize) {
  auto* list = owner->AddComponent<OneSizeLabels>();
  list->fontSize = fontSize;
  for (engine::Text* label : labels) list->labels.emplace_back(label);
  return list;
}

}  // namespace app
