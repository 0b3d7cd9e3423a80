#pragma once

#include <string>

#include "framework/core/key_value.h"

namespace zarnith {

/// A key with a text value.
class StringKV : public KeyValue<std::string> {
 public:
  StringKV() = default;
  StringKV(std::string key, std::string value) : KeyValue(std::move(key), std::move(value)) {}
};

}  // namespace zarnith
