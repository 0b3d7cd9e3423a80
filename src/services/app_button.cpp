#include "services/app_button.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "ui/input_manager.h"

namespace game {

void AppButton::Start() {
  LM = LinkManager::instance;
  if (btn) {
    btn->onClick.AddListener([this] {
      if (PassesInputGate(0.5f)) OpenLinkNotice();
    });
  }
}

void AppButton::SetInfo(const AppInfo& info) {
  _info = info;
  if (text) text->text = info.name;
  if (!img) return;
  engine::SpritePtr icon = engine::SpriteLibrary::Find(info.icon);
  img->sprite = icon;
  // Without a sprite the image would draw a plain rectangle; the name stands alone.
  img->SetEnabled(icon != nullptr);
}

void AppButton::OpenLinkNotice() {
  LinkManager* dialog = LM.get();
  if (!dialog) return;
  dialog->UIShow();
  dialog->Address = _info.aaddres;
  dialog->SetImg(img ? img->sprite : nullptr);
  dialog->SetName(_info.name);
}

}  // namespace game
