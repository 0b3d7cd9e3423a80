/*
 * Checks how an Observable keeps its observers and hands an object to them. Both recorders write
 * their names to one shared log, which shows the order of calls across observers, while last keeps
 * the object that each received.
 */
#include "framework/core/observable.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace zarnith {
namespace {

class Recorder : public Observer {
 public:
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void OnChanged(const std::any& obj) override {
    log_.push_back(name_);
    last = obj;
    // The name is logged before the hook runs, so calls that the hook causes would appear after
    // this one.
    if (onChanged) onChanged();
  }
  std::any last;
  std::function<void()> onChanged;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class ObservableTest : public ::testing::Test {
 protected:
  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  Observable* observable = engine.scene().CreateRoot("Model")->AddComponent<Observable>();
  // Must stay above the recorders: they hold a reference to it, and being declared first it is
  // destroyed after them.
  std::vector<std::string> log;
  Recorder a{"a", log};
  Recorder b{"b", log};
};

TEST_F(ObservableTest, NotifiesInOrderAndTwiceForAnObserverAddedTwice) {
  observable->AddObserver(&a);
  observable->AddObserver(&b);
  observable->AddObserver(&a);
  observable->NotifyObservers(std::any(42));
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_EQ(std::any_cast<int>(b.last), 42);
}

TEST_F(ObservableTest, NotifyWithoutAnObjectPassesTheObservable) {
  observable->AddObserver(&a);
  observable->NotifyObservers();
  ASSERT_TRUE(a.last.has_value());
  // std::any_cast needs the exact type, so the default object must be stored as an Observable
  // pointer.
  EXPECT_EQ(std::any_cast<Observable*>(a.last), observable);
}

TEST_F(ObservableTest, ObserversAddedDuringTheWalkAreCalledToo) {
  a.onChanged = [&] {
    // The observer b is added while a is being called, so a walk with its end fixed at the start
    // would miss it.
    if (!observable->HasObserver(&b)) observable->AddObserver(&b);
  };
  observable->AddObserver(&a);
  observable->NotifyObservers(std::any());
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ObservableTest, RemoveTakesTheFirstOccurrenceOnly) {
  observable->AddObserver(&a);
  observable->AddObserver(&b);
  observable->AddObserver(&a);
  observable->RemoveObserver(&a);
  EXPECT_TRUE(observable->HasObserver(&a));
  observable->NotifyObservers(std::any());
  // Of a, b, a the first a goes, which leaves b, a.
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
  observable->RemoveAllObservers();
  EXPECT_FALSE(observable->HasObserver(&a));
  EXPECT_FALSE(observable->HasObserver(&b));
}

}  // namespace
}  // namespace zarnith
