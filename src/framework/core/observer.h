#pragma once

#include <any>

namespace zarnith {

/// Something told when an `Observable` changes.
class Observer {
 public:
  virtual ~Observer() = default;
  /// Called by `Observable::NotifyObservers`; `obj` is whatever the observable passes (the
  /// observable itself when it passes nothing).
  virtual void OnChanged(const std::any& obj) = 0;
};

}  // namespace zarnith
