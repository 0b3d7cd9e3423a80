#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/window_anime_manager.h"

namespace app {

/// The language picker's grid, a page at a time: the buttons (the direct children of
/// `list`, in order) stand in pages of `kColumns` × `kRows`, and only the shown page's
/// buttons are active. The picker opens on the page of the current language, whose button
/// is marked and whose flag and own name head the window. Flags are drawn the first time
/// the picker opens, so a player who never opens it never pays for them.
class LanguagePages : public engine::Component {
 public:
  static constexpr int kColumns = 2;
  static constexpr int kRows = 6;
  static constexpr int kPerPage = kColumns * kRows;

  /// The buttons' parent (the picker's `TransList`).
  engine::Ref<engine::GameObject> list;
  /// "2 / 3".
  engine::Ref<engine::Text> pageNumber;
  /// The header: the current language's flag and own name.
  engine::Ref<engine::Image> currentFlag;
  engine::Ref<engine::Text> currentName;
  /// The window's slide, started each time the picker shows.
  engine::Ref<game::WindowAnimeManager> slide;
  /// Where the first button of a page stands and how far apart they are (canvas units).
  engine::Vector2 firstCell;
  engine::Vector2 pitch;

  void Awake() override;
  void OnDestroy() override;
  /// Draws the flags if not yet drawn, opens on the current language's page and slides the
  /// window in.
  void OnEnable() override;

  [[nodiscard]] int PageCount() const;
  [[nodiscard]] int page() const { return page_; }
  /// The page holding the button of that name; 0 when there is none.
  [[nodiscard]] int PageOf(const std::string& buttonName) const;
  /// Shows that page (clamped to the pages there are).
  void ShowPage(int index);
  /// The next and the previous page, going round at the ends.
  void NextPage();
  void PreviousPage();
  /// Marks the current language's button and puts its flag and name in the header.
  void ShowCurrentLanguage();

 private:
  void PlaceButtons();
  void GiveFlags();

  int page_ = 0;
  bool flagsGiven_ = false;
};

}  // namespace app
