#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "framework/ui/box_style.h"
#include "framework/ui/position.h"
#include "framework/ui/screen_box.h"

namespace zarnith {

/// A short message in a box above everything, at one of nine screen positions, for a few
/// seconds of scaled game time. A scene change through the framework hides it.
class Toast : public Singleton<Toast> {
 public:
  static constexpr float LENGHT_SHORT = 3.f;
  static constexpr float LENGHT_LONG = 5.f;

  /// Where the box is drawn.
  Position _Position = Position::BottomCenter;
  /// The box's screen rectangle in pixels (top-left corner, size), recomputed at each draw.
  engine::Rect position;
  /// The shown text; empty once a toast's time is over.
  std::string text;
  bool show = false;
  /// The look of the box; made from the default box at the first draw when none is set.
  std::optional<BoxStyle> style;

  /// Shows `text` for 3 seconds at the bottom centre.
  static void MakeText(const std::string& text);
  static void MakeText(const std::string& text, float duration);
  static void MakeText(const std::string& text, Position position);
  /// Shows `text` for `duration` seconds at `position`. The hide of an earlier toast that
  /// is still pending is not cancelled: it hides this one too when it comes.
  static void MakeText(const std::string& text, float duration, Position position);
  /// Hides the toast at once (its text stays until the next one).
  static void Dispose();
  [[nodiscard]] static bool IsVisible();
  /// The box's style, or null before the first draw when none was set.
  [[nodiscard]] static const BoxStyle* Style();
  static void SetStyle(const BoxStyle& value);

  /// The toast's style made from the default box: normal font, size 18, centred text,
  /// borders of 6, white text.
  [[nodiscard]] static BoxStyle ToastStyle();
  /// Top-left corner in pixels of a `w` × `h` box at `where` on a `screenWidth` ×
  /// `screenHeight` screen; the screen's halves are whole pixels.
  [[nodiscard]] static engine::Vector2 Place(Position where, int screenWidth, int screenHeight, float w, float h);

  /// Hidden and empty; subscribes `Dispose` to the framework's scene changes.
  void Awake() override;
  /// Draws the box while it shows (after the frame's updates, before the frame is drawn).
  void LateUpdate() override;
  /// Drops the scene-change subscription.
  void OnDestroy() override;

 private:
  ScreenBox box_{"Toast Overlay"};
};

}  // namespace zarnith
