/*
 * Builds a message panel in code, hangs it on the canvas and lets the panel's own component time
 * its removal. `Show` first retires a panel still on view, so one message is showing at a time.
 * `Start` then launches the routine that destroys the panel's object.
 */
#include "services/share_confirmation.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {
constexpr const char* kObjectName = "ShareConfirmation";
}  // namespace

engine::GameObject* ShareConfirmation::Show(const std::string& message) {
  engine::Engine* engine = engine::Engine::current();
  engine::GameObject* canvas = engine ? engine->scene().Find("Canvas") : nullptr;
  if (!canvas) return nullptr;
  if (engine::GameObject* previous = canvas->Find(kObjectName)) {
    // Gone from sight and from look-ups now; the object itself goes at the end of the frame.
    previous->SetActive(false);
    // Without the new name, a lookup by `kObjectName` later in the same frame could still find the
    // old panel.
    previous->name += " (closed)";
    engine->scene().Destroy(previous);
  }

  // The panel is assembled while this pointer owns it and joins the canvas complete; `AddChild`
  // then takes over ownership.
  auto panel = std::make_unique<engine::GameObject>(kObjectName, true);
  panel->transform().Place({0.5f, 0.f}, {0.f, 220.f}, {900.f, 120.f});
  auto* background = panel->AddComponent<engine::Image>();
  background->color = {0.08f, 0.08f, 0.1f, 0.85f};
  // The background must not catch touches meant for controls beneath it.
  background->raycastTarget = false;
  engine::GameObject* label = panel->CreateChild("Message");
  label->transform().Stretch(16.f);
  auto* text = label->AddComponent<engine::Text>();
  text->text = message;
  text->fontSize = 40;
  text->color = engine::Color::white();
  text->bestFit = true;
  panel->AddComponent<ShareConfirmation>();
  return canvas->AddChild(std::move(panel));
}

void ShareConfirmation::Start() { StartCoroutine("HideLater", HideLater()); }

engine::Routine ShareConfirmation::HideLater() {
  co_await engine::WaitForSecondsRealtime(seconds);
  engine::Engine::current()->scene().Destroy(gameObject());
}

}  // namespace game
