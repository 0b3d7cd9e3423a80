#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"

namespace game {

/// Takes the picture of the final board that the share button hands on: the main camera
/// drawn once into an off-screen target the size of the screen, read back as RGB.
class TakeShot : public engine::Component {
 public:
  static inline TakeShot* Instance = nullptr;

  /// The off-screen target; made when the capturer starts.
  std::shared_ptr<engine::RenderTexture> screenshotRT;
  /// The last picture taken; none until the first capture.
  std::shared_ptr<engine::Texture2D> capturedScreenshot;

  /// A second capturer removes its own object; the first registers and survives scene loads.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Starts a capture; it spans three frames and replaces `capturedScreenshot` at the end.
  void ShotToShare();
  [[nodiscard]] std::shared_ptr<engine::Texture2D> GetScreenshotTexture() const { return capturedScreenshot; }
  /// Whether the latest capture is still under way.
  [[nodiscard]] bool IsCapturing() const { return IsRunning(capture_); }

 private:
  engine::Routine Capture();

  engine::RoutineId capture_ = 0;
};

}  // namespace game
