#include "ui/save_notice.h"

#include "engine/platform/player_prefs.h"

namespace game {

SaveNotice::SaveNotice() {
  RegisterInvokable("ShowNotice", [this] { ShowNotice(); });
  RegisterInvokable("HideNotice", [this] { HideNotice(); });
}

void SaveNotice::Start() {
  // The store says so in the middle of someone else's write: the banner waits for the frame.
  engine::PlayerPrefs::SetSavingFailsListener([this] { Invoke("ShowNotice", 0.f); });
  if (engine::PlayerPrefs::savingFails()) ShowNotice();
}

void SaveNotice::OnDestroy() { engine::PlayerPrefs::SetSavingFailsListener(nullptr); }

void SaveNotice::ShowNotice() {
  if (timesShown_ > 0 || !banner) return;
  ++timesShown_;
  banner->SetActive(true);
  Invoke("HideNotice", kShowSeconds);
}

void SaveNotice::HideNotice() {
  if (banner) banner->SetActive(false);
}

}  // namespace game
