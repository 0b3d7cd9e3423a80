#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "framework/effects/shader.h"

namespace zarnith {

using TexturePtr = std::shared_ptr<const engine::Texture2D>;

/// A shader with its named properties (textures and floats, "_BlendTex", "_Rotation"...).
class Material {
 public:
  explicit Material(ShaderPtr shader) : shader_(std::move(shader)) {}

  [[nodiscard]] const ShaderPtr& shader() const { return shader_; }

  void SetTexture(const std::string& name, TexturePtr texture) { textures_[name] = std::move(texture); }
  /// The texture under `name`, or null.
  [[nodiscard]] TexturePtr GetTexture(const std::string& name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
  }
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  /// The float under `name`, or 0.
  [[nodiscard]] float GetFloat(const std::string& name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0.f : found->second;
  }
  [[nodiscard]] bool HasProperty(const std::string& name) const {
    return textures_.count(name) > 0 || floats_.count(name) > 0;
  }

  /// Draws `source` through the shader into `destination`; false (destination untouched)
  /// without a shader.
  bool Blit(const engine::RenderTexture& source, engine::RenderTexture& destination) const {
    if (!shader_ || !shader_->pass) return false;
    destination.width = source.width;
    destination.height = source.height;
    destination.rgba.resize(source.rgba.size());
    shader_->pass(source, *this, destination);
    return true;
  }

 private:
  ShaderPtr shader_;
  std::map<std::string, TexturePtr> textures_;
  std::map<std::string, float> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace zarnith
