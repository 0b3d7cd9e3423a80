/*
 * Renders the main camera into an off-screen texture and copies the pixels into a picture that
 * others can fetch. `Start` makes the target, `ShotToShare` runs `Capture` over several frames,
 * and the result stays in `capturedScreenshot` until the next capture finishes.
 */
#include "services/take_shot.h"

#include "engine/core/engine.h"

namespace game {

void TakeShot::Awake() {
  if (Instance && Instance != this) {
    engine::Engine::current()->scene().Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::Engine::current()->scene().DontDestroyOnLoad(gameObject());
}

void TakeShot::Start() {
  const engine::ScreenSize screen = engine::Engine::current()->backend().screenSize();
  screenshotRT = std::make_shared<engine::RenderTexture>();
  screenshotRT->width = screen.width;
  screenshotRT->height = screen.height;
  screenshotRT->depthBits = 24;
}

void TakeShot::OnDestroy() {
  // A duplicate being destroyed must not unregister the first capturer.
  if (Instance == this) Instance = nullptr;
}

void TakeShot::ShotToShare() { capture_ = StartCoroutine("ShotToShare", Capture()); }

engine::Routine TakeShot::Capture() {
  co_await engine::WaitForSeconds(0.01f);
  co_await engine::EndOfFrame();
  if (!screenshotRT) co_return;
  // This local reference keeps the target alive across the waits below.
  const std::shared_ptr<engine::RenderTexture> target = screenshotRT;
  if (engine::Camera* camera = engine::Camera::main()) {
    camera->targetTexture = target;
    camera->Render();
  }
  co_await engine::NextFrame();
  // The camera is looked up again because the main one may have changed or gone during the wait.
  // Clearing the target sends its drawing back to the screen.
  if (engine::Camera* camera = engine::Camera::main()) camera->targetTexture = nullptr;
  co_await engine::NextFrame();
  auto picture = std::make_shared<engine::Texture2D>();
  picture->width = target->width;
  picture->height = target->height;
  picture->format = engine::Texture2D::Format::RGB24;
  picture->ReadPixels(*target);
  picture->Apply();
  // Published last, so a reader gets the previous picture, never a half-filled one.
  capturedScreenshot = std::move(picture);
}

}  // namespace game
