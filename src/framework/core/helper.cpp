/*
 * Forwards each action to a static engine or framework call and keeps no state of its own; the
 * store address is formatted from the shared storePageFormat at each call.
 */
#include "framework/core/helper.h"

#include "engine/platform/application.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/debugger.h"

namespace zarnith {

void Helper::Quit() { engine::Application::Quit(); }

void Helper::OpenUrl(const std::string& url) { engine::Application::OpenURL(url); }

void Helper::OpenAndroidMarketUrl(const std::string& packageName) {
  engine::Application::OpenURL(Debugger::Format(storePageFormat, packageName));
}

void Helper::PlaySound(const engine::AudioClipPtr& clip) { SoundManager::PlayEffect(clip); }

}  // namespace zarnith
