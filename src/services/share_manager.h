#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "services/share_sheet.h"

namespace game {

/// Shares the picture of the final board, or an invitation text with the store addresses,
/// through the share sheet (the desktop stand-in unless another is given).
class ShareManager : public engine::Component {
 public:
  ShareManager();

  /// The picture last shared.
  std::shared_ptr<engine::Texture2D> image;
  /// The store page addresses: Android `Gurl` + `GAppID`, iOS `Aurl` + `AAppID`.
  std::string Gurl = "https://play.google.com/store/apps/details?id=";
  std::string GAppID = "org.tessaro.game";
  std::string Aurl = "https://apps.apple.com/app/";
  std::string AAppID = "id0000000000";
  /// The share sheet used.
  std::unique_ptr<ShareSheet> shareSheet;

  /// Shares the capturer's last picture (none before the first game over).
  void ShareImg();
  /// Shares the invitation: the "ShareMsg" text and the two store addresses.
  void ShareString();
  /// The invitation text as `ShareString` builds it.
  [[nodiscard]] std::string InvitationText() const;
};

}  // namespace game
