#pragma once

#include "engine/core/backend.h"
#include "engine/core/engine.h"
#include "engine/render/scene_renderer.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Texture;

namespace engine {

class Camera;
class RenderSurface;

/// Draws the scene once per frame (the render phase) on the backend's render surface
/// through the main camera, then presents. A backend without a render surface (the plain
/// virtual one of logic tests) draws nothing. While it exists, `Camera::Render()` draws
/// into the camera's target texture through it; when the main camera has a target texture
/// at render time the frame goes there too (and the screen still shows it, so a capture
/// never flashes). Only one render module exists at a time.
class RenderModule : public EngineModule {
 public:
  RenderModule();
  ~RenderModule() override;
  RenderModule(const RenderModule&) = delete;
  RenderModule& operator=(const RenderModule&) = delete;

  void OnRender(Engine& engine) override;
  void OnShutdown(Engine& engine) override;
  /// None after a frame that showed the picture already on screen; at once after one that
  /// drew (the next shows whether the change goes on).
  [[nodiscard]] double NextWorkDue(const Engine& engine) const override;

  /// Draws the scene as `camera` sees it into `camera.targetTexture` and reads it back into
  /// its `rgba`. Nothing happens without a target or a render surface.
  void RenderToTarget(Camera& camera);
  /// The last presented frame as RGBA bytes, rows top to bottom; when the surface cannot
  /// read it back the scene is drawn again off screen. False without a render surface.
  bool CaptureFrame(std::vector<std::uint8_t>& rgba, ScreenSize& size);
  /// Saves the last presented frame as a PNG. False (logged) when that fails.
  bool Screenshot(const std::string& path);
  /// Draws the last frame's calls again, whole, on the surface, presents them and reads the
  /// picture back: what the frame shows, however it was drawn, if drawing by regions is
  /// exact. False when the surface cannot be read.
  bool DrawAgainWhole(std::vector<std::uint8_t>& rgba, ScreenSize& size);

  /// Frames drawn and presented so far.
  [[nodiscard]] int framesDrawn() const { return frames_; }
  /// Frames not drawn because they would have shown exactly the picture already on screen.
  [[nodiscard]] int framesKept() const { return framesKept_; }
  /// Frames of those drawn that redrew only a part of the picture.
  [[nodiscard]] int framesDrawnInPart() const { return framesInPart_; }
  /// Draws every frame even when nothing changed (benchmarks of the drawing itself).
  bool redrawEveryFrame = false;
  /// Draws every frame whole, never by changed regions (the picture is the same).
  bool redrawWhole = false;
  [[nodiscard]] const SceneRenderer& sceneRenderer() const { return scene_; }

 private:
  // The engine's render surface with a renderer, or null; forgets textures of a replaced one.
  RenderSurface* Surface();
  bool DrawOffscreen(const Camera* camera, ScreenSize size, std::vector<std::uint8_t>& rgba);

  SceneRenderer scene_;
  SDL_Texture* target_ = nullptr;
  ScreenSize targetSize_{};
  std::uint64_t generation_ = 0;
  bool generationKnown_ = false;
  int frames_ = 0;
  int framesKept_ = 0;
  int framesInPart_ = 0;
  bool lastKept_ = true;
  // The boxes the last frame redrew, kept to spare each frame an allocation.
  std::vector<PixelBox> regions_;
  // What the screen shows: the signature of its calls and the texture writes up to then.
  bool shown_ = false;
  std::uint64_t shownSignature_ = 0;
  std::uint64_t shownWrites_ = 0;
  std::uint64_t shownGeneration_ = 0;
  static inline RenderModule* active_ = nullptr;
};

}  // namespace engine
