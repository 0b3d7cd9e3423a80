// A component with nothing to do leaves the frame's hooks; the hooks that run must be those
// of a frame that still visited it and found nothing to do.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

// Hook calls in the order they happen, as "tag.hook", shared by all sleepers. Play empties it
// before the frames it compares.
std::vector<std::string> g_calls;

// Rests while told to. Leaving, it takes itself out of the hooks; polling, it stays in them
// and returns at once, as every component did before it could leave.
class Sleeper : public Component {
 public:
  Sleeper(std::string tag, bool leaves) : tag_(std::move(tag)), leaves_(leaves) {}
  // Both kinds keep the flag, but only the leaving kind calls SetIdle, so the same script can
  // drive either.
  void Rest(bool resting) {
    resting_ = resting;
    if (leaves_) SetIdle(resting);
  }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Run("Update"); }
  void LateUpdate() override { Run("Late"); }
  std::function<void()> onUpdate;  // once, in its next Update

 private:
  void Note(const char* hook) { g_calls.push_back(tag_ + "." + hook); }
  // A leaving sleeper that is still visited at rest logs an entry a polling one never logs, so the
  // two logs differ and the test fails.
  void Run(const char* hook) {
    if (resting_) {
      if (leaves_) Note("visited while idle");
      return;
    }
    Note(hook);
    // The callback is taken out before it is called, so it runs once and may set another without
    // that one being wiped.
    if (auto once = std::exchange(onUpdate, nullptr)) once();
  }
  std::string tag_;
  bool leaves_;
  bool resting_ = false;
};

struct World {
  Engine engine{std::make_unique<VirtualBackend>()};
  Sleeper* p = nullptr;  // woke first
  Sleeper* a = nullptr;  // the one that acts
  Sleeper* b = nullptr;  // woke last
  // Which kind this world is made of, so that a case adding a sleeper mid-frame adds the same
  // kind.
  bool leaves = false;
};

struct Case {
  const char* name;
  std::function<void(World&)> before;  // after a first frame
  std::function<void(World&)> act;     // in a's Update
};

// When a acts, p has had its Update in this frame and b has not. Waking b must therefore give it
// an Update in the same frame, while waking p gives it only its LateUpdate now and its Update from
// the next frame on.
std::vector<Case> Cases() {
  return {
      {"an earlier one rests", nullptr, [](World& w) { w.p->Rest(true); }},
      {"a later one rests", nullptr, [](World& w) { w.b->Rest(true); }},
      {"it rests itself", nullptr, [](World& w) { w.a->Rest(true); }},
      {"an earlier one wakes", [](World& w) { w.p->Rest(true); }, [](World& w) { w.p->Rest(false); }},
      {"a later one wakes", [](World& w) { w.b->Rest(true); }, [](World& w) { w.b->Rest(false); }},
      {"a later one rests and wakes at once", nullptr,
       [](World& w) {
         // Leaving and rejoining before its turn must still give b one Update in this frame, not
         // none and not two.
         w.b->Rest(true);
         w.b->Rest(false);
       }},
      {"a later one wakes and wakes the earlier one",
       [](World& w) {
         w.p->Rest(true);
         w.b->Rest(true);
       },
       [](World& w) {
         w.b->Rest(false);
         // This runs in b's own Update, later in the same frame, when p's turn has passed.
         w.b->onUpdate = [&w] { w.p->Rest(false); };
       }},
      {"a resting one is switched off and on", [](World& w) { w.b->Rest(true); },
       [](World& w) {
         w.b->gameObject()->SetActive(false);
         // Being switched on again must not bring b back into the hooks, because it is still
         // resting.
         w.b->gameObject()->SetActive(true);
       }},
      {"a resting one is disabled, then wakes, then is enabled", [](World& w) { w.b->Rest(true); },
       [](World& w) {
         w.b->SetEnabled(false);
         // Waking while disabled must not run b by itself; it has to be remembered until b is
         // enabled.
         w.b->Rest(false);
         w.b->SetEnabled(true);
       }},
      {"an inactive one is told to rest, then activated", [](World& w) { w.b->gameObject()->SetActive(false); },
       [](World& w) {
         // The same the other way round: a rest asked for while inactive must still hold after
         // activation.
         w.b->Rest(true);
         w.b->gameObject()->SetActive(true);
         w.b->onUpdate = [&w] { w.b->Rest(true); };
       }},
      {"a new one rests before it starts", nullptr,
       [](World& w) { w.engine.scene().CreateRoot("N")->AddComponent<Sleeper>("n", w.leaves)->Rest(true); }},
  };
}

// GoogleTest finds this by its name and argument type; without it a failure would show the case as
// raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Plays one case in a fresh world and returns a copy of the log, since the next call clears the
// shared one. The sleepers are created in the order p, a, b, which the cases rely on.
std::vector<std::string> Play(const Case& c, bool leaves) {
  World w;
  w.leaves = leaves;
  w.p = w.engine.scene().CreateRoot("P")->AddComponent<Sleeper>("p", leaves);
  w.a = w.engine.scene().CreateRoot("A")->AddComponent<Sleeper>("a", leaves);
  w.b = w.engine.scene().CreateRoot("B")->AddComponent<Sleeper>("b", leaves);
  w.engine.Step();
  if (c.before) c.before(w);
  // Cleared after the first frame and the preparation, so that start-up calls are not part of the
  // comparison.
  g_calls.clear();
  w.a->onUpdate = [&w, &c] { c.act(w); };
  // The act happens in the first of these frames; the other two show that the state it left is
  // stable.
  for (int frame = 0; frame < 3; ++frame) w.engine.Step();
  return g_calls;
}

class IdleComponentTest : public ::testing::TestWithParam<Case> {};

TEST_P(IdleComponentTest, HooksRunAsIfItWereVisitedAndDidNothing) {
  // The polling run is the reference: it is visited every frame and simply returns while at rest.
  const std::vector<std::string> polled = Play(GetParam(), false);
  EXPECT_EQ(Play(GetParam(), true), polled);
  // Two empty logs would also be equal, so this makes sure something ran.
  EXPECT_FALSE(polled.empty());
}

INSTANTIATE_TEST_SUITE_P(Resting, IdleComponentTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           // Test names may hold only letters, digits and underscores: "it rests
                           // itself" becomes "it_rests_itself".
                           for (const char* ch = info.param.name; *ch; ++ch) name += std::isalnum(*ch) ? *ch : '_';
                           return name;
                         });

TEST(IdleComponentListTest, LeavesEveryPhaseListAndComesBack) {
  Engine engine{std::make_unique<VirtualBackend>()};
  auto* sleeper = engine.scene().CreateRoot("S")->AddComponent<Sleeper>("s", true);
  // A frame runs first so that the sizes are taken with the sleeper already started.
  engine.Step();
  const std::size_t updates = engine.scene().phaseList(kUpdatePhase).size();
  const std::size_t lates = engine.scene().phaseList(kLateUpdatePhase).size();
  // Outside a frame the lists must change at once, without waiting for the next Step.
  sleeper->Rest(true);
  EXPECT_EQ(engine.scene().phaseList(kUpdatePhase).size(), updates - 1);
  EXPECT_EQ(engine.scene().phaseList(kLateUpdatePhase).size(), lates - 1);
  sleeper->Rest(false);
  EXPECT_EQ(engine.scene().phaseList(kUpdatePhase).size(), updates);
  EXPECT_EQ(engine.scene().phaseList(kLateUpdatePhase).size(), lates);
}

}  // namespace
}  // namespace engine
