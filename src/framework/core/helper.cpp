#include "framework/core/helper.h"

#include "engine/platform/application.h"
#include "framework/core/debugger.h"

namespace zarnith {

void Helper::Quit() { engine::Application::Quit(); }

void Helper::OpenUrl(const std::string& url) { engine::Application::OpenURL(url); }

void Helper::OpenAndroidMarketUrl(const std::string& packageName) {
  engine::Application::OpenURL(Debugger::Format(storePageFormat, packageName));
}

}  // namespace zarnith
