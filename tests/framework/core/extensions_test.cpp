/*
 * Checks small helpers for callables, ranges, lists, arrays and transform parents. Most tests
 * compare plain values; the shuffle tests build an engine first because its seed drives the random
 * order, and the transform tests walk a three level tree. DistinctBy gives a view that reads its
 * source on each walk, Select and Where give new vectors, and For and Shuffle work on the caller's
 * list in place.
 */
#include "framework/core/extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "framework/core/array_extensions.h"
#include "framework/core/list_extensions.h"
#include "framework/core/transform_extensions.h"

namespace zarnith {
namespace {

TEST(Extensions, ToBoolAndNot) {
  EXPECT_FALSE(Extensions::ToBool(0));
  EXPECT_TRUE(Extensions::ToBool(1));
  // A negative number is true as well, so the test is against zero and not for a positive value.
  EXPECT_TRUE(Extensions::ToBool(-7));
  auto isEven = [](int n) { return n % 2 == 0; };
  auto isOdd = Extensions::Not(isEven);
  EXPECT_TRUE(isOdd(3));
  EXPECT_FALSE(isOdd(4));
  EXPECT_EQ(Extensions::Alphabet.size(), 26u);
  EXPECT_EQ(*Extensions::Alphabet.begin(), 'a');
  EXPECT_EQ(*Extensions::Alphabet.rbegin(), 'z');
}

TEST(Extensions, DistinctByKeepsTheFirstElementOfEachKeyInOrder) {
  const std::vector<std::string> fruit{"apple", "avocado", "banana"};
  std::vector<std::string> result;
  // The key is the first letter: apple and avocado share 'a', so avocado is dropped, and banana
  // opens the key 'b'.
  for (const std::string& f : Extensions::DistinctBy(fruit, [](const std::string& s) { return s[0]; })) {
    result.push_back(f);
  }
  EXPECT_EQ(result, (std::vector<std::string>{"apple", "banana"}));
}

TEST(Extensions, DistinctByIsLazyAndStartsAfreshOnEveryWalk) {
  std::vector<int> numbers{1, 2, 3};
  int selections = 0;
  // The selector counts its own calls through a reference, so the count of 0 below shows that
  // building the view runs nothing.
  auto distinct = Extensions::DistinctBy(numbers, [&](int n) {
    ++selections;
    return n % 3;
  });
  EXPECT_EQ(selections, 0);
  numbers.push_back(4);  // the walk sees the source as it is then
  numbers.push_back(6);
  std::vector<int> first(distinct.begin(), distinct.end());
  std::vector<int> second(distinct.begin(), distinct.end());
  // The keys of 1, 2, 3, 4, 6 are 1, 2, 0, 1, 0, so the late 4 and 6 repeat keys already seen and
  // drop out.
  EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
  // The set of seen keys must belong to one walk; if it outlived the first, the second would come
  // out empty.
  EXPECT_EQ(second, first);
}

TEST(ListExtensions, ForCallsEachElementThenTheCallback) {
  std::vector<int> list{1, 2, 3};
  std::vector<int> seen;
  bool called = false;
  ListExtensions::For(
      list, [&](int& n) { seen.push_back(n); },
      [&] {
        called = true;
        // Checked inside the callback to prove that all three element calls came before it; the
        // flag proves that it ran at all.
        EXPECT_EQ(seen.size(), 3u);
      });
  EXPECT_EQ(seen, list);
  EXPECT_TRUE(called);
  ListExtensions::For(list, [](int& n) { n *= 2; });
  EXPECT_EQ(list, (std::vector<int>{2, 4, 6}));
}

TEST(ListExtensions, ShuffleIsAPermutationInPlaceDrivenByTheEngineSeed) {
  engine::Engine engine{std::make_unique<engine::VirtualBackend>(), 11};
  std::vector<int> list(20);
  std::iota(list.begin(), list.end(), 0);
  std::vector<int>& same = ListExtensions::Shuffle(list);
  EXPECT_EQ(&same, &list);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(20);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(sorted, expected);
  // This rests on seed 11 giving some order other than the sorted one, which a change of seed or
  // generator could upset.
  EXPECT_NE(list, expected);
  // The same seed and the same starting order must repeat the same shuffle, so both are restored
  // before the second run.
  engine.Reseed(11);
  std::vector<int> again = expected;
  ListExtensions::Shuffle(again);
  EXPECT_EQ(again, list);
  std::vector<int> empty;
  EXPECT_TRUE(ListExtensions::Shuffle(empty).empty());
}

TEST(ListExtensions, ShuffleReachesEveryPositionEvenly) {
  engine::Engine engine{std::make_unique<engine::VirtualBackend>(), 3};
  // Where the first element lands, over many shuffles of four.
  std::array<int, 4> landed{};
  for (int i = 0; i < 4000; ++i) {
    std::vector<int> list{0, 1, 2, 3};
    ListExtensions::Shuffle(list);
    landed[static_cast<std::size_t>(std::find(list.begin(), list.end(), 0) - list.begin())]++;
  }
  // 4000 shuffles over four places average 1000 each. The standard deviation is about 27, the root
  // of 4000 x 1/4 x 3/4 = 750, so a margin of 150 is more than five deviations.
  for (int count : landed) EXPECT_NEAR(count, 1000, 150);
}

TEST(ListExtensions, TrueForAnyAndWhere) {
  const std::vector<int> list{1, 4, 5, 8};
  EXPECT_TRUE(ListExtensions::TrueForAny(list, [](int n) { return n > 7; }));
  EXPECT_FALSE(ListExtensions::TrueForAny(list, [](int n) { return n > 8; }));
  EXPECT_FALSE(ListExtensions::TrueForAny(std::vector<int>{}, [](int) { return true; }));
  EXPECT_EQ(ListExtensions::Where(list, [](int n) { return n % 2 == 0; }), (std::vector<int>{4, 8}));
}

TEST(ArrayExtensions, FirstGivesTheEmptyValueWithoutAMatch) {
  const std::array<int, 3> numbers{3, 6, 9};
  EXPECT_EQ(ArrayExtensions::First(numbers, [](int n) { return n > 4; }), 6);
  // Without a match the caller gets 0 for int, or a null pointer for the shared pointers below, so
  // a 0 cannot be told from a stored 0 that matched.
  EXPECT_EQ(ArrayExtensions::First(numbers, [](int n) { return n > 10; }), 0);
  const std::vector<std::string> words{"a", "b"};
  EXPECT_EQ(ArrayExtensions::First(words, [](const std::string& w) { return w == "z"; }), "");
  const std::vector<std::shared_ptr<int>> pointers{std::make_shared<int>(1)};
  EXPECT_EQ(ArrayExtensions::First(pointers, [](const auto& p) { return *p == 2; }), nullptr);
}

TEST(ArrayExtensions, SelectAndWhereMakeNewArrays) {
  const int numbers[] = {1, 2, 3, 4};
  // The element type of the result follows the callable, here strings made from ints, and the
  // source is a plain C array.
  EXPECT_EQ(ArrayExtensions::Select(numbers, [](int n) { return std::to_string(n * n); }),
            (std::vector<std::string>{"1", "4", "9", "16"}));
  EXPECT_EQ(ArrayExtensions::Where(numbers, [](int n) { return n > 2; }), (std::vector<int>{3, 4}));
}

class TransformExtensionsTest : public ::testing::Test {
 protected:
  // Declared first because the objects below come from its scene, and members are initialised in
  // the order of declaration.
  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  engine::GameObject* root = engine.scene().CreateRoot("Canvas");
  engine::GameObject* middle = root->CreateChild("Panel");
  engine::GameObject* leaf = middle->CreateChild("Button");
  static bool Named(const engine::Transform& t, const char* name) { return t.gameObject().name == name; }
};

TEST_F(TransformExtensionsTest, ARootHasNoAncestorToTest) {
  // With no parent to test, the "all" form is true even for a predicate that refuses, and the
  // "any" form false even for one that accepts.
  EXPECT_TRUE(TransformExtensions::TrueForAllParent(root->transform(), [](const engine::Transform&) { return false; }));
  EXPECT_FALSE(TransformExtensions::TrueForAnyParent(root->transform(), [](const engine::Transform&) { return true; }));
}

TEST_F(TransformExtensionsTest, AncestorsAreTestedButNotTheObjectItself) {
  EXPECT_TRUE(TransformExtensions::TrueForAnyParent(leaf->transform(),
                                                    [](const engine::Transform& t) { return Named(t, "Canvas"); }));
  EXPECT_FALSE(TransformExtensions::TrueForAnyParent(leaf->transform(),
                                                     [](const engine::Transform& t) { return Named(t, "Button"); }));
  // The ancestors are Panel and Canvas, which both pass; were the button itself tested, the result
  // would be false.
  EXPECT_TRUE(TransformExtensions::TrueForAllParent(leaf->transform(),
                                                    [](const engine::Transform& t) { return !Named(t, "Button"); }));
  // Panel passes but Canvas does not, and one failing ancestor is enough.
  EXPECT_FALSE(TransformExtensions::TrueForAllParent(leaf->transform(),
                                                     [](const engine::Transform& t) { return Named(t, "Panel"); }));
}

}  // namespace
}  // namespace zarnith
