/*
 * Holds the address of the game on offer and the widgets that show it. Other code reaches the
 * dialog through `instance`, fills in address, icon and name, and `OpenLink` uses whatever
 * `Address` holds when it is called.
 */
#include "services/link_manager.h"

#include "engine/platform/application.h"
#include "ui/window_anime_manager.h"

namespace game {

void LinkManager::Awake() { instance = this; }

void LinkManager::OnDestroy() {
  // Another dialog may have taken `instance` since, and its pointer must survive this one's end.
  if (instance == this) instance = nullptr;
}

void LinkManager::UIShow() {
  gameObject()->SetAsLastSibling();
  if (UI) UI->SetActive(true);
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->ShowWindowAnime();
}

// `UI` is not deactivated here; this only starts the hiding animation.
void LinkManager::UIHide() {
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->HideWindowAnime();
}

void LinkManager::OpenLink() { engine::Application::OpenURL(Address); }

void LinkManager::SetImg(const engine::SpritePtr& img) {
  if (!iconimg) return;
  iconimg->sprite = img;
  // An image without a sprite would draw a plain rectangle; a game without an icon shows none.
  iconimg->SetEnabled(img != nullptr);
}

void LinkManager::SetName(const std::string& name) {
  if (nameText) nameText->text = name;
}

void LinkManager::SetLink(const std::string& androidAddress, const std::string&) { Address = androidAddress; }

}  // namespace game
