#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace app {

/// Recolours the scene's fixed elements (backgrounds, plates, labels, icons) with the
/// theme: each registered graphic or camera has a dark and a light colour. It follows the
/// theme manager's event while enabled and applies the current theme when it starts.
/// Board cells and pieces are not its business: the board and the pieces colour themselves.
class ThemedLook : public engine::Component {
 public:
  struct Entry {
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::Camera> camera;
    engine::Color dark;
    engine::Color light;
  };

  std::vector<Entry> entries;

  void Add(engine::Graphic* graphic, engine::Color dark, engine::Color light);
  void Add(engine::Camera* camera, engine::Color dark, engine::Color light);
  /// Gives every entry the colour of the theme.
  void Apply(bool isDarkTheme);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};

}  // namespace app
