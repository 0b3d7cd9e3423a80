// The frame visits only the components with work in a phase; these cases pin the order of
// hooks when one component changes others in the middle of a phase.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

// Has internal linkage through the unnamed namespace, so another test source can define a g_calls
// of its own. It outlives each test and is cleared just before the frames under test.
std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 protected:
  void Note(const char* hook) { g_calls.push_back(tag_ + "." + hook); }

 private:
  std::string tag_;
};

// Only Start and Update: it must not be visited in LateUpdate, yet keep its place in Update.
class UpdateOnly : public Component {
 public:
  // The tag is fixed, so the expected lists can name this component as "u" without passing
  // anything to AddComponent.
  void Start() override { g_calls.push_back("u.Start"); }
  void Update() override { g_calls.push_back("u.Update"); }
};

enum class Phase { Start, Update, Late };

// Runs `act` once, in the phase it is told, then records as the others do.
class Actor : public Recorder {
 public:
  Actor() : Recorder("a") {}
  void Start() override {
    // The hook is recorded before the action runs, so hooks caused by the action appear after the
    // actor's own entry in the list. The other two overrides keep the same order.
    Recorder::Start();
    Act(Phase::Start);
  }
  void Update() override {
    Recorder::Update();
    Act(Phase::Update);
  }
  void LateUpdate() override {
    Recorder::LateUpdate();
    Act(Phase::Late);
  }
  // Both fields are set by the test after the actor has been added; until act is set, the hooks
  // only record.
  Phase phase = Phase::Update;
  std::function<void()> act;

 private:
  void Act(Phase now) {
    if (now != phase || !act) return;
    // The action is moved out and the field set to null before the call. A moved-from
    // std::function has no specified state, so the explicit null is what makes the next frame's
    // check see that nothing is left to run.
    auto once = std::move(act);
    act = nullptr;
    once();
  }
};

// The pointers refer to objects owned by the scene inside engine, and stay usable as long as the
// case has not destroyed them.
struct World {
  Engine engine{std::make_unique<VirtualBackend>()};
  GameObject* p = nullptr;  // woken before the actor
  GameObject* a = nullptr;
  GameObject* b = nullptr;  // woken after it
  GameObject* h = nullptr;  // inactive, never woken
  Actor* actor = nullptr;
};

struct Case {
  const char* name;
  Phase phase;
  // Set-up once everything has run a frame (the actor's own object may be prepared here).
  std::function<void(World&)> before;
  // Runs inside the actor's hook in the given phase, so the engine is in the middle of visiting
  // components when the change happens.
  std::function<void(World&)> act;
  std::vector<std::string> calls;  // over the next two frames
};

std::vector<Case> Cases() {
  using V = std::vector<std::string>;
  // In these rows a hook whose turn is still ahead follows the new state, and one whose turn has
  // passed is not made up. Reactivating p from a.Update gives p.OnEnable and no p.Update in that
  // frame, but p.Late still comes because LateUpdate has not begun. A component that has not
  // started waits for the next frame if its Start turn is over, and gets no Update or LateUpdate
  // before that Start. A destroyed object keeps its turns until the frame ends.
  return {
      {"deactivate a later object", Phase::Update, nullptr, [](World& w) { w.b->SetActive(false); },
       V{"p.Update", "a.Update", "b.OnDisable", "p.Late", "a.Late", "p.Update", "a.Update", "p.Late", "a.Late"}},
      {"deactivate an earlier object", Phase::Update, nullptr, [](World& w) { w.p->SetActive(false); },
       V{"p.Update", "a.Update", "p.OnDisable", "b.Update", "a.Late", "b.Late", "a.Update", "b.Update", "a.Late",
         "b.Late"}},
      {"activate a never-woken object", Phase::Update, nullptr, [](World& w) { w.h->SetActive(true); },
       V{"p.Update", "a.Update", "h.Awake", "h.OnEnable", "b.Update", "p.Late", "a.Late", "b.Late", "h.Start",
         "p.Update", "a.Update", "b.Update", "h.Update", "p.Late", "a.Late", "b.Late", "h.Late"}},
      {"reactivate a later object", Phase::Update, [](World& w) { w.b->SetActive(false); },
       [](World& w) { w.b->SetActive(true); },
       V{"p.Update", "a.Update", "b.OnEnable", "b.Update", "p.Late", "a.Late", "b.Late", "p.Update", "a.Update",
         "b.Update", "p.Late", "a.Late", "b.Late"}},
      {"reactivate an earlier object", Phase::Update, [](World& w) { w.p->SetActive(false); },
       [](World& w) { w.p->SetActive(true); },
       V{"a.Update", "p.OnEnable", "b.Update", "p.Late", "a.Late", "b.Late", "p.Update", "a.Update", "b.Update",
         "p.Late", "a.Late", "b.Late"}},
      {"destroy a later object", Phase::Update, nullptr, [](World& w) { w.engine.scene().Destroy(w.b); },
       V{"p.Update", "a.Update", "b.Update", "p.Late", "a.Late", "b.Late", "b.OnDisable", "b.OnDestroy", "p.Update",
         "a.Update", "p.Late", "a.Late"}},
      {"destroy the actor's own object", Phase::Update, nullptr, [](World& w) { w.engine.scene().Destroy(w.a); },
       V{"p.Update", "a.Update", "b.Update", "p.Late", "a.Late", "b.Late", "a.OnDisable", "a.OnDestroy", "p.Update",
         "b.Update", "p.Late", "b.Late"}},
      {"add a component to a later object", Phase::Update, nullptr, [](World& w) { w.b->AddComponent<Recorder>("n"); },
       V{"p.Update", "a.Update", "n.Awake", "n.OnEnable", "b.Update", "p.Late", "a.Late", "b.Late", "n.Start",
         "p.Update", "a.Update", "b.Update", "n.Update", "p.Late", "a.Late", "b.Late", "n.Late"}},
      {"add an update-only component to an earlier object", Phase::Update, nullptr,
       [](World& w) { w.p->AddComponent<UpdateOnly>(); },
       V{"p.Update", "a.Update", "b.Update", "p.Late", "a.Late", "b.Late", "u.Start", "p.Update", "a.Update",
         "b.Update", "u.Update", "p.Late", "a.Late", "b.Late"}},
      {"disable a later component", Phase::Update, nullptr,
       [](World& w) { w.b->GetComponent<Recorder>()->SetEnabled(false); },
       V{"p.Update", "a.Update", "b.OnDisable", "p.Late", "a.Late", "p.Update", "a.Update", "p.Late", "a.Late"}},
      {"move a later object under an inactive one", Phase::Update, nullptr, [](World& w) { w.b->SetParent(w.h); },
       V{"p.Update", "a.Update", "b.OnDisable", "p.Late", "a.Late", "p.Update", "a.Update", "p.Late", "a.Late"}},
      {"move an inactive object's child out", Phase::Update,
       [](World& w) { w.h->CreateChild("HC")->AddComponent<Recorder>("c"); },
       [](World& w) { w.h->GetChild(0)->SetParent(nullptr); },
       V{"p.Update", "a.Update", "c.Awake", "c.OnEnable", "b.Update", "p.Late", "a.Late", "b.Late", "c.Start",
         "p.Update", "a.Update", "b.Update", "c.Update", "p.Late", "a.Late", "b.Late", "c.Late"}},
      {"deactivate a later object in LateUpdate", Phase::Late, nullptr, [](World& w) { w.b->SetActive(false); },
       V{"p.Update", "a.Update", "b.Update", "p.Late", "a.Late", "b.OnDisable", "p.Update", "a.Update", "p.Late",
         "a.Late"}},
      {"deactivate and reactivate a later object in one Update", Phase::Update, nullptr,
       [](World& w) {
         // Both hooks fire at once, yet b keeps its place between the other components and still
         // updates in this frame, because it is active again before its turn comes.
         w.b->SetActive(false);
         w.b->SetActive(true);
       },
       V{"p.Update", "a.Update", "b.OnDisable", "b.OnEnable", "b.Update", "p.Late", "a.Late", "b.Late", "p.Update",
         "a.Update", "b.Update", "p.Late", "a.Late", "b.Late"}},
      // Start cases run from the first frame: nothing has started yet.
      {"deactivate a later object in Start", Phase::Start, nullptr, [](World& w) { w.b->SetActive(false); },
       V{"p.Start", "a.Start", "b.OnDisable", "p.Update", "a.Update", "p.Late", "a.Late", "p.Update", "a.Update",
         "p.Late", "a.Late"}},
      {"activate a never-woken object in Start", Phase::Start, nullptr, [](World& w) { w.h->SetActive(true); },
       V{"p.Start",  "a.Start",  "h.Awake", "h.OnEnable", "b.Start", "p.Update", "a.Update",
         "b.Update", "p.Late",   "a.Late",  "b.Late",     "h.Start", "p.Update", "a.Update",
         "b.Update", "h.Update", "p.Late",  "a.Late",     "b.Late",  "h.Late"}},
      {"reactivate an earlier object in Start", Phase::Start, [](World& w) { w.p->SetActive(false); },
       [](World& w) { w.p->SetActive(true); },
       V{"a.Start", "p.OnEnable", "b.Start", "a.Update", "b.Update", "a.Late", "b.Late", "p.Start", "p.Update",
         "a.Update", "b.Update", "p.Late", "a.Late", "b.Late"}},
  };
}

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its name
// and not as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class UpdatePhaseOrderTest : public ::testing::TestWithParam<Case> {};

// Builds the same four objects for every case, lets the actor make its change in one frame, and
// compares the hooks of that frame and the following one with the expected list.
TEST_P(UpdatePhaseOrderTest, HooksRunInTheOrderTheyWouldOverEveryComponent) {
  const Case& c = GetParam();
  World w;
  // Creation order sets the visiting order, so P lies before the actor and B after it; the
  // expected lists rely on this.
  w.p = w.engine.scene().CreateRoot("P");
  w.p->AddComponent<Recorder>("p");
  w.a = w.engine.scene().CreateRoot("A");
  w.actor = w.a->AddComponent<Actor>();
  w.b = w.engine.scene().CreateRoot("B");
  w.b->AddComponent<Recorder>("b");
  w.h = w.engine.scene().CreateRoot("H");
  // Must come before AddComponent, or h would wake here and its Awake would be missing from the
  // cases that activate it.
  w.h->SetActive(false);
  w.h->AddComponent<Recorder>("h");
  // One frame gets every Start out of the way. Start cases skip it, because the actor's own Start
  // has to be still pending when its action is set.
  if (c.phase != Phase::Start) w.engine.Step();
  // Runs before the clear, so hooks caused by the preparation, such as b.OnDisable, stay out of
  // the comparison.
  if (c.before) c.before(w);
  g_calls.clear();
  w.actor->phase = c.phase;
  // Captures by reference; w and c both outlive the two steps in which the action can run.
  w.actor->act = [&w, &c] { c.act(w); };
  w.engine.Step();
  // The second frame shows the lasting result: late starters begin, and removed or disabled
  // components stay silent.
  w.engine.Step();
  EXPECT_EQ(g_calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(MidPhaseChanges, UpdatePhaseOrderTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           // Test names may hold only letters, digits and underscores, so every
                           // other character is replaced: "destroy the actor's own object" becomes
                           // destroy_the_actor_s_own_object. Two cases must not end up with the
                           // same result.
                           for (const char* ch = info.param.name; *ch; ++ch) name += std::isalnum(*ch) ? *ch : '_';
                           return name;
                         });

bool ActiveUpTheParents(const GameObject& object) {
  // The object's own flag counts too, and an object without a parent depends on that flag alone.
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (!o->activeSelf()) return false;
  }
  return true;
}

// The flag is kept, not walked: after any run of activations and moves it must still say
// what a walk up the parents says, for every object, live or detached.
TEST(ActiveInHierarchyTest, FollowsEveryActivationAndMove) {
  Engine engine{std::make_unique<VirtualBackend>()};
  // Plain pointers are enough because this test destroys nothing while it runs; the list only
  // grows.
  std::vector<GameObject*> objects{engine.scene().CreateRoot("R0"), engine.scene().CreateRoot("R1")};
  // Stays outside the scene for the whole test, so children created under it give the list more
  // objects that are not live.
  std::unique_ptr<GameObject> detached = std::make_unique<GameObject>("Detached");
  objects.push_back(detached.get());
  // The fixed seed repeats the same run with the same standard library, so a failing step can be
  // reached again.
  std::mt19937 random(7);
  // Reads the size at each call, so objects created in earlier steps can be picked as well.
  auto any = [&] { return objects[std::uniform_int_distribution<std::size_t>(0, objects.size() - 1)(random)]; };
  for (int step = 0; step < 2000; ++step) {
    SCOPED_TRACE(step);
    GameObject* object = any();
    switch (random() % 4) {
      case 0: object->SetActive(!object->activeSelf()); break;
      case 1: objects.push_back(object->CreateChild("C" + std::to_string(step))); break;
      case 2: {
        GameObject* target = any();
        // Both ends must be live, so detached objects stay detached. Picking the same object twice
        // makes it a root. The target may also lie below the object, and the walk up the parents
        // ends only if SetParent keeps the hierarchy free of cycles.
        if (object->isLive() && target->isLive()) object->SetParent(target == object ? nullptr : target);
        break;
      }
      case 3:
        // Objects that are already roots are skipped, so this case changes the hierarchy whenever
        // it acts.
        if (object != detached.get() && object->isLive() && object->parent()) object->SetParent(nullptr);
        break;
    }
    // Every object is checked after every step, since one change can affect a whole subtree.
    // ASSERT stops at the first mismatch, so the traced step is the one that caused it.
    for (const GameObject* o : objects) ASSERT_EQ(o->activeInHierarchy(), ActiveUpTheParents(*o)) << o->name;
  }
}

}  // namespace
}  // namespace engine
