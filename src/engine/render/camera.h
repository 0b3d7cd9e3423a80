#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// An off-screen picture the camera can draw into, read back as RGBA bytes (rows top to
/// bottom). `depthBits` is kept for callers that ask for a depth buffer; drawing is 2D.
struct RenderTexture {
  int width = 0;
  int height = 0;
  int depthBits = 0;
  std::vector<std::uint8_t> rgba;
};

/// A CPU-side texture: what is read back from a render texture.
struct Texture2D {
  enum class Format { RGB24, RGBA32 };
  int width = 0;
  int height = 0;
  Format format = Format::RGB24;
  std::vector<std::uint8_t> pixels;  // rows top to bottom

  /// Copies the whole render texture in (converted to this texture's format).
  void ReadPixels(const RenderTexture& source);
  /// Marks the pixels final (kept for the game's call order; nothing to upload on the CPU).
  void Apply() {}
};

/// The orthographic camera that draws the scene. World units are canvas units: the canvas
/// scaler sets `orthographicSize` to half the canvas height, so the camera sees the canvas.
/// Screen points are pixels, origin top left, y down (as pointer events carry them).
class Camera : public Component {
 public:
  /// Becomes the main camera when there is none.
  void Awake() override;
  /// Stops being the main camera.
  void OnDestroy() override;

  /// The camera tagged main: the first awake one (or the next to wake after it is destroyed).
  [[nodiscard]] static Camera* main();

  Color backgroundColor = Color::black();
  float orthographicSize = 960.f;
  /// When set, the next render goes to this texture instead of the screen.
  std::shared_ptr<RenderTexture> targetTexture;

  /// Screen pixels (origin top left, y down) to world units: the screen centre is the
  /// camera's position, and the screen height spans 2 × `orthographicSize`. z is carried as
  /// a distance in front of the camera.
  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// The inverse of `ScreenToWorldPoint`.
  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
  /// Screen size the camera draws to, in pixels (the target texture's when one is set).
  [[nodiscard]] int pixelWidth() const;
  [[nodiscard]] int pixelHeight() const;
  /// Draws the scene into `targetTexture` now (the renderer does the work).
  void Render();

  /// Set by the renderer: draws the scene through the given camera. While unset, `Render`
  /// does nothing, so headless logic tests need no renderer.
  static inline std::function<void(Camera&)> renderHook;

  /// A pass over the camera's finished picture (RGBA, rows top to bottom) that may rewrite
  /// it in place.
  using ImageEffect = std::function<void(RenderTexture& picture)>;
  /// Adds a pass the renderer runs, in the order added, over every picture this camera
  /// draws (the screen for the main camera, and target textures). One pass per key: adding
  /// under a key already used replaces that pass.
  void AddImageEffect(const void* key, ImageEffect effect);
  void RemoveImageEffect(const void* key);
  [[nodiscard]] bool HasImageEffects() const { return !imageEffects_.empty(); }
  /// Runs every pass over `picture`.
  void ApplyImageEffects(RenderTexture& picture) const;

 private:
  static inline Camera* main_ = nullptr;
  std::vector<std::pair<const void*, ImageEffect>> imageEffects_;
};

}  // namespace engine
