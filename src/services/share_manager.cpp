/*
 * Passes the last screenshot or a composed invitation to whatever share sheet is set; with no
 * sheet, nothing is shared.
 */
#include "services/share_manager.h"

#include "game/common/localized_text.h"
#include "services/desktop_share_sheet.h"
#include "services/take_shot.h"

namespace game {

ShareManager::ShareManager() : shareSheet(std::make_unique<DesktopShareSheet>()) {}

void ShareManager::ShareImg() {
  // Keeping a shared reference in `image` holds the picture alive even if a new capture replaces
  // the capturer's own. Without a capturer it becomes null.
  image = TakeShot::Instance ? TakeShot::Instance->GetScreenshotTexture() : nullptr;
  if (shareSheet) shareSheet->ShareImage(image.get());
}

std::string ShareManager::InvitationText() const {
  return LocalizedText("ShareMsg") + "  Google Play  " + Gurl + GAppID + "  App Store  " + Aurl + AAppID;
}

void ShareManager::ShareString() {
  if (shareSheet) shareSheet->ShareText(InvitationText());
}

}  // namespace game
