#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/box_style.h"

namespace zarnith {

/// A text box drawn above the whole interface at a rectangle given in screen pixels (origin
/// top left, y down), the way an immediate-mode overlay draws: its owner calls `Draw` on
/// every frame the box shows and `Hide` otherwise. It is a root object with its own canvas,
/// sorted above every other canvas and kept across scene loads; the pixels are converted
/// through the main camera at each `Draw`.
class ScreenBox {
 public:
  /// Canvas order of the overlay; above any authored canvas.
  static constexpr int kSortingOrder = 30000;

  explicit ScreenBox(std::string name);
  ~ScreenBox();
  ScreenBox(const ScreenBox&) = delete;
  ScreenBox& operator=(const ScreenBox&) = delete;

  /// Shows `text` in a box at `pixels` (x, y of the top-left corner, width, height), in
  /// `style`. Makes the overlay object when it does not exist (again after it was lost).
  void Draw(const engine::Rect& pixels, const std::string& text, const BoxStyle& style);
  /// Hides the box until the next `Draw`.
  void Hide();

  [[nodiscard]] bool visible() const;
  /// The rectangle of the last `Draw`, in screen pixels.
  [[nodiscard]] const engine::Rect& drawnRect() const { return drawn_; }
  /// The overlay's root object, or null before the first `Draw`.
  [[nodiscard]] engine::GameObject* root() const { return root_.get(); }
  [[nodiscard]] engine::Image* background() const { return background_.get(); }
  [[nodiscard]] engine::Text* label() const { return label_.get(); }

 private:
  void Build();

  std::string name_;
  engine::Rect drawn_;
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::GameObject> box_;
  engine::Ref<engine::Image> background_;
  engine::Ref<engine::Text> label_;
};

}  // namespace zarnith
