#include "framework/core/observable.h"

#include <algorithm>

namespace zarnith {

void Observable::AddObserver(Observer* obs) { observers.push_back(obs); }

void Observable::NotifyObservers(const std::any& obj) {
  // By index, reading the length before every call, so that the walk sees observers added
  // during it.
  for (std::size_t i = 0; i < observers.size(); ++i) {
    if (Observer* observer = observers[i]) observer->OnChanged(obj);
  }
}

void Observable::NotifyObservers() { NotifyObservers(std::any(this)); }

void Observable::RemoveAllObservers() { observers.clear(); }

void Observable::RemoveObserver(Observer* obs) {
  auto it = std::find(observers.begin(), observers.end(), obs);
  if (it != observers.end()) observers.erase(it);
}

bool Observable::HasObserver(const Observer* obs) const {
  return std::find(observers.begin(), observers.end(), obs) != observers.end();
}

}  // namespace zarnith
