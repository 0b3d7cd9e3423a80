#pragma once

#include <string>
#include <utility>

namespace zarnith {

/// A record of a text key and a value of type T, as authored tables hold them. The key's
/// accessors may be overridden.
template <class T>
class KeyValue {
 public:
  KeyValue() = default;
  KeyValue(std::string key, T value) : _key(std::move(key)), _value(std::move(value)) {}
  virtual ~KeyValue() = default;

  [[nodiscard]] virtual const std::string& Key() const { return _key; }
  virtual void SetKey(std::string key) { _key = std::move(key); }
  [[nodiscard]] const T& Value() const { return _value; }
  void SetValue(T value) { _value = std::move(value); }

 protected:
  std::string _key;
  T _value{};
};

}  // namespace zarnith
