#include "engine/core/component_cast.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/component.h"

namespace engine {
namespace {

// Shapes a component type can take: plain, an interface beside Component (the pointer must
// move to the interface part), and a type deriving from another component.
struct Clickable {
  virtual ~Clickable() = default;
  int clicks = 0;
};
struct Plain : Component {};
struct Button : Component, Clickable {};
struct BigButton : Button {
  int size = 3;
};
struct Panel : Clickable, Component {};

template <class T>
void ExpectSameAsDynamicCast(Component* c) {
  EXPECT_EQ(ComponentCast<T>(c), dynamic_cast<T*>(c));
  // Twice: the second answer comes from what the first one kept.
  EXPECT_EQ(ComponentCast<T>(c), dynamic_cast<T*>(c));
  const Component* constant = c;
  EXPECT_EQ(ComponentCast<const T>(constant), dynamic_cast<const T*>(constant));
}

void ExpectEveryShapeAgrees() {
  Plain plain;
  Button button;
  BigButton big;
  Panel panel;
  for (Component* c : std::initializer_list<Component*>{&plain, &button, &big, &panel}) {
    SCOPED_TRACE(typeid(*c).name());
    ExpectSameAsDynamicCast<Clickable>(c);
    ExpectSameAsDynamicCast<Button>(c);
    ExpectSameAsDynamicCast<BigButton>(c);
    ExpectSameAsDynamicCast<Plain>(c);
  }
  // Through the kept offset the interface part is the real one.
  ComponentCast<Clickable>(static_cast<Component*>(&panel))->clicks = 7;
  EXPECT_EQ(panel.clicks, 7);
  EXPECT_EQ(ComponentCast<BigButton>(static_cast<Component*>(&big))->size, 3);
  EXPECT_EQ(ComponentCast<Clickable>(static_cast<Component*>(nullptr)), nullptr);
}

TEST(ComponentCastTest, AgreesWithDynamicCastForEveryShapeOfType) { ExpectEveryShapeAgrees(); }

TEST(ComponentCastTest, AgreesOnEveryThreadWhicheverKeepsTheTables) {
  // One thread keeps the tables, the others cast directly: both kinds answer alike.
  ExpectEveryShapeAgrees();
  std::thread([] { ExpectEveryShapeAgrees(); }).join();
  std::thread([] { ExpectEveryShapeAgrees(); }).join();
  ExpectEveryShapeAgrees();
}

}  // namespace
}  // namespace engine
