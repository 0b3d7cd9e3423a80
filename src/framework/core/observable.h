#pragma once

#include <any>
#include <vector>

#include "engine/core/component.h"
#include "framework/core/observer.h"

namespace zarnith {

/// A component that tells its observers about changes. It does not own them: an observer
/// removes itself before it goes away.
class Observable : public engine::Component {
 public:
  /// Appends an observer; one added twice is called twice.
  void AddObserver(Observer* obs);
  /// Calls `OnChanged(obj)` on each observer in order; observers added during the walk are
  /// called too.
  void NotifyObservers(const std::any& obj);
  /// Notifies with this observable as the object.
  void NotifyObservers();
  void RemoveAllObservers();
  /// Removes the first occurrence of the observer.
  void RemoveObserver(Observer* obs);
  [[nodiscard]] bool HasObserver(const Observer* obs) const;

  /// The observers in the order they were added; empty when made.
  std::vector<Observer*> observers;
};

}  // namespace zarnith
