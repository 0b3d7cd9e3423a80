#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "framework/core/key_value.h"

namespace zarnith {

/// A name with a sprite.
class SpriteKV : public KeyValue<engine::SpritePtr> {
 public:
  SpriteKV() = default;
  SpriteKV(std::string name, engine::SpritePtr value) : KeyValue(std::move(name), std::move(value)) {}
};

}  // namespace zarnith
