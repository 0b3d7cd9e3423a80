#pragma once

#include <string>
#include <utility>

namespace zarnith {

/// A reference to a scene by name: one registered with engine::SceneRegistry. It reads as
/// its name wherever a text is expected.
class Scene {
 public:
  Scene() = default;
  explicit Scene(std::string name) : sceneName(std::move(name)) {}

  [[nodiscard]] const std::string& SceneName() const { return sceneName; }
  operator const std::string&() const { return sceneName; }  // NOLINT: reads as its name

  std::string sceneName;
};

}  // namespace zarnith
