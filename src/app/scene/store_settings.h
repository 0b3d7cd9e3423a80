#pragma once

namespace app {

/// Our addresses: the game's store pages (the rating dialog, the invitation text), the
/// maker's pages on the social services and the page of its other games (the settings
/// menu), and where the cross-promotion list ships.
struct StoreSettings {
  static constexpr const char* kAndroidStoreBase = "https://play.google.com/store/apps/details?id=";
  static constexpr const char* kAndroidAppId = "org.tessaro.game";
  static constexpr const char* kIosStoreBase = "https://apps.apple.com/app/";
  static constexpr const char* kIosAppId = "id6470000100";
  /// The page the rating dialog opens.
  static constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=org.tessaro.game";

  static constexpr const char* kFacebook = "https://www.facebook.com/tessarogame";
  static constexpr const char* kTwitter = "https://twitter.com/tessarogame";
  static constexpr const char* kTiktok = "https://www.tiktok.com/@tessarogame";
  static constexpr const char* kMoreGames = "https://tessaro.games/more";

  /// The cross-promotion list, under the asset folder.
  static constexpr const char* kPromotionList = "cross_promotion/app_list.tsv";
};

}  // namespace app
