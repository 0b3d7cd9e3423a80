#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/camera.h"

namespace zarnith {

class Material;

/// A picture pass run on the CPU: it draws `source` through a material's properties into
/// `destination` (RGBA, rows top to bottom; the destination comes sized like the source).
struct Shader {
  using Pass = std::function<void(const engine::RenderTexture& source, const Material& material,
                                  engine::RenderTexture& destination)>;

  std::string name;
  Pass pass;
};

using ShaderPtr = std::shared_ptr<const Shader>;

}  // namespace zarnith
