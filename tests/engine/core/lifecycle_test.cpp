/*
 * Checks when a component's hooks run by recording them as strings and comparing the whole list
 * with the expected order. A Recorder appends its tag and hook name to the shared g_calls, and can
 * run one stored action from inside Awake or Update to change the scene mid-hook. The fixture owns
 * an engine that moves on when a test calls Step, so hooks fired by a scene call can be told from
 * hooks fired by a frame. Tests often clear g_calls after their set-up, because the comparison is
 * exact and leftover entries would fail it. Later cases cover quitting, lookup, sibling order,
 * instantiation and reparenting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

// Shared by every Recorder in this file and outlives a single test, so each fixture's SetUp has to
// empty it.
std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  // The Awake action is a constructor argument because AddComponent on a live object runs Awake
  // before it returns; assigning onAwake afterwards would be too late.
  explicit Recorder(std::string tag, std::function<void()> awakeAction = {})
      : onAwake(std::move(awakeAction)), tag_(std::move(tag)) {}
  void Awake() override {
    g_calls.push_back(tag_ + ".Awake");
    // The field is emptied before the call, so the action runs once, and it runs from a local copy
    // even if it changes this component's object.
    if (auto action = std::exchange(onAwake, {})) action();
  }
  void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag_ + ".Start"); }
  void Update() override {
    g_calls.push_back(tag_ + ".Update");
    // Taken out before the call as in Awake, so the following frame's Update only records. An
    // action that stores a new onUpdate would keep it for the next frame.
    if (auto action = std::exchange(onUpdate, {})) action();
  }
  void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }
  void OnApplicationFocus(bool focus) override { g_calls.push_back(tag_ + (focus ? ".Focus" : ".Unfocus")); }
  void OnApplicationQuit() override { g_calls.push_back(tag_ + ".Quit"); }

  // What a hook does to the scene after it is recorded, once.
  std::function<void()> onAwake;
  std::function<void()> onUpdate;

 private:
  std::string tag_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  // GoogleTest builds a new fixture for each test, so no scene content carries over from one test
  // to the next.
  Engine engine{std::make_unique<VirtualBackend>()};
};

TEST_F(LifecycleTest, AwakeAndEnableOnAddStartBeforeFirstUpdate) {
  GameObject* root = engine.scene().CreateRoot("Root");
  root->AddComponent<Recorder>("a");
  // Both hooks ran inside AddComponent, before any frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  engine.Step();
  engine.Step();
  // Two frames give one Start and two Updates: Start belongs to the first frame after waking and
  // precedes that frame's Update.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, DetachedTreeWakesWhenAttachedWithFieldsAlreadySet) {
  auto tree = std::make_unique<GameObject>("Tree");
  tree->AddComponent<Recorder>("t");
  tree->CreateChild("Child")->AddComponent<Recorder>("c");
  // Components can be added to a tree outside the scene without waking, which leaves time to set
  // their fields.
  EXPECT_TRUE(g_calls.empty());
  engine.scene().AddRoot(std::move(tree));
  // Waking goes parent first, and one object gets both Awake and OnEnable before its child gets
  // Awake.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"t.Awake", "t.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutSecondAwake) {
  GameObject* root = engine.scene().CreateRoot("Root");
  GameObject* child = root->CreateChild("Child");
  child->AddComponent<Recorder>("c");
  engine.Step();
  // Drops the hooks of waking and of the first frame, so the list below holds just the effects of
  // the two SetActive calls.
  g_calls.clear();
  root->SetActive(false);
  // A frame passes while the root is inactive; a c.Update in the expected list would mean the
  // child was still visited.
  engine.Step();
  root->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
  EXPECT_FALSE(child->activeInHierarchy() == false);
}

TEST_F(LifecycleTest, InactiveObjectDoesNotAwakeUntilActivated) {
  auto tree = std::make_unique<GameObject>("Hidden");
  // Deactivated before it gets a component and before it is attached, so at no point is there an
  // active live object to wake.
  tree->SetActive(false);
  tree->AddComponent<Recorder>("h");
  // The unique_ptr is given away here, so the returned pointer is the one to use afterwards.
  GameObject* hidden = engine.scene().AddRoot(std::move(tree));
  engine.Step();
  EXPECT_TRUE(g_calls.empty());
  hidden->SetActive(true);
  engine.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"h.Awake", "h.OnEnable", "h.Start", "h.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefsReadNull) {
  GameObject* root = engine.scene().CreateRoot("Root");
  auto* rec = root->AddComponent<Recorder>("r");
  // These watch the object and its component without owning them; both must turn false once the
  // destruction has been carried out.
  Ref<GameObject> objectRef(root);
  Ref<Recorder> componentRef(rec);
  engine.Step();
  g_calls.clear();
  // Destroy only schedules the removal. The next Step therefore still records r.Update, and then
  // disables and destroys at the end of that frame.
  engine.scene().Destroy(root);
  EXPECT_TRUE(objectRef);  // still there until the frame ends
  engine.Step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Update", "r.OnDisable", "r.OnDestroy"}));
}

// Two siblings that woke in order, so "a" updates before "b"; both have started.
class MidUpdateTest : public LifecycleTest {
 protected:
  // Replaces the base SetUp without calling it, so it must clear g_calls itself. The clear comes
  // after the Step so that the Awake, OnEnable, Start and first Update entries are gone and tests
  // see steady frames. A is filled before B, which fixes the update order.
  void SetUp() override {
    GameObject* root = engine.scene().CreateRoot("Root");
    objA = root->CreateChild("A");
    objB = root->CreateChild("B");
    recA = objA->AddComponent<Recorder>("a");
    recB = objB->AddComponent<Recorder>("b");
    engine.Step();
    g_calls.clear();
  }
  // Runs one frame in which `actor` does `action` from its Update, then one plain frame.
  void FrameWith(Recorder* actor, std::function<void()> action) {
    // Recorder::Update empties this field when it runs, which is what keeps the second Step below
    // free of the action.
    actor->onUpdate = std::move(action);
    engine.Step();
    // Moves the recorded calls out and leaves g_calls empty, so the next frame is collected
    // separately.
    thisFrame = std::exchange(g_calls, {});
    engine.Step();
    nextFrame = std::exchange(g_calls, {});
  }
  // These four point into the scene without owning anything; they dangle once Root is destroyed,
  // until SetUp fills them again.
  GameObject* objA = nullptr;
  GameObject* objB = nullptr;
  Recorder* recA = nullptr;
  Recorder* recB = nullptr;
  std::vector<std::string> thisFrame;
  std::vector<std::string> nextFrame;
};

using Calls = std::vector<std::string>;

TEST_F(MidUpdateTest, DestroyedObjectStillUpdatesThatFrameAndGoesAtItsEnd) {
  struct Case {
    const char* name;
    bool actorIsA;
    bool victimIsA;
    Calls thisFrame;
    Calls nextFrame;
  };
  // The victim's Update is expected in the same frame whether its turn is before, after or during
  // the call to Destroy; the disable and destroy hooks come last in all three rows.
  const Case cases[] = {
      {"later sibling", true, false, {"a.Update", "b.Update", "b.OnDisable", "b.OnDestroy"}, {"a.Update"}},
      {"earlier sibling", false, true, {"a.Update", "b.Update", "a.OnDisable", "a.OnDestroy"}, {"b.Update"}},
      {"its own object", true, true, {"a.Update", "b.Update", "a.OnDisable", "a.OnDestroy"}, {"b.Update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous tree at once, so that Find and the update order see a single Root after
    // SetUp builds a new one. Hooks recorded by this removal are dropped by the clear at the end
    // of SetUp.
    engine.scene().DestroyImmediate(engine.scene().Find("Root"));
    SetUp();
    GameObject* victim = c.victimIsA ? objA : objB;
    Ref<GameObject> victimRef(victim);
    // Capturing the local by reference is fine because the action runs inside FrameWith, before
    // the loop body ends.
    FrameWith(c.actorIsA ? recA : recB, [&] { engine.scene().Destroy(victim); });
    EXPECT_EQ(thisFrame, c.thisFrame);
    EXPECT_EQ(nextFrame, c.nextFrame);
    EXPECT_FALSE(victimRef);
  }
}

TEST_F(MidUpdateTest, DeactivatedObjectDisablesAtOnceAndSkipsTheRestOfTheFrame) {
  FrameWith(recA, [&] { objB->SetActive(false); });
  // A's turn comes first, so B is already inactive when its own turn arrives and gets no b.Update.
  EXPECT_EQ(thisFrame, (Calls{"a.Update", "b.OnDisable"}));
  EXPECT_EQ(nextFrame, (Calls{"a.Update"}));

  // Deactivating one that already updated this frame only disables it.
  objB->SetActive(true);
  // Drops the b.OnEnable that SetActive just recorded, which would otherwise stand first in
  // thisFrame.
  g_calls.clear();
  FrameWith(recB, [&] { objA->SetActive(false); });
  EXPECT_EQ(thisFrame, (Calls{"a.Update", "b.Update", "a.OnDisable"}));
  EXPECT_EQ(nextFrame, (Calls{"b.Update"}));
}

TEST_F(MidUpdateTest, ReactivatedStartedObjectLaterInOrderUpdatesTheSameFrame) {
  objB->SetActive(false);
  g_calls.clear();
  FrameWith(recA, [&] { objB->SetActive(true); });
  // B started during SetUp, so no second b.Start appears, and since its turn is still ahead it
  // updates in this very frame.
  EXPECT_EQ(thisFrame, (Calls{"a.Update", "b.OnEnable", "b.Update"}));
  EXPECT_EQ(nextFrame, (Calls{"a.Update", "b.Update"}));
}

TEST_F(MidUpdateTest, FirstActivationWakesAtOnceAndStartsNextFrame) {
  GameObject* hidden = engine.scene().Find("Root")->CreateChild("Hidden");
  // Must precede AddComponent, or the component would wake here instead of inside A's Update.
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>("h");
  FrameWith(recA, [&] { hidden->SetActive(true); });
  EXPECT_EQ(thisFrame, (Calls{"a.Update", "h.Awake", "h.OnEnable", "b.Update"}));
  // Pending starts run before any Update of the frame, so h.Start leads; h woke last and therefore
  // updates last.
  EXPECT_EQ(nextFrame, (Calls{"h.Start", "a.Update", "b.Update", "h.Update"}));
}

TEST_F(MidUpdateTest, ComponentAddedDuringUpdateWakesAtOnceAndStartsNextFrame) {
  FrameWith(recA, [&] { objB->AddComponent<Recorder>("n"); });
  EXPECT_EQ(thisFrame, (Calls{"a.Update", "n.Awake", "n.OnEnable", "b.Update"}));
  // The new component updates after b because it woke later, even though both sit on the same
  // object.
  EXPECT_EQ(nextFrame, (Calls{"n.Start", "a.Update", "b.Update", "n.Update"}));
  EXPECT_EQ(objB->components().size(), 2u);
}

TEST_F(LifecycleTest, ComponentAddedInAwakeWakesInsideItAndStartsAfterIt) {
  // Both ways a component wakes: added to a live object, or in a tree that becomes live.
  for (const bool addedLive : {true, false}) {
    SCOPED_TRACE(addedLive ? "added to a live object" : "in a tree attached later");
    g_calls.clear();
    auto tree = std::make_unique<GameObject>("Tree");
    GameObject* object = tree.get();
    auto addSecond = [&] { object->AddComponent<Recorder>("b"); };
    if (addedLive) {
      // The object goes live while still empty, so the AddComponent below wakes "a" immediately;
      // in the other branch AddRoot does the waking.
      engine.scene().AddRoot(std::move(tree));
      object->AddComponent<Recorder>("a", addSecond);
    } else {
      object->AddComponent<Recorder>("a", addSecond);
      engine.scene().AddRoot(std::move(tree));
    }
    // The nested add completes both hooks of "b" before a.Awake returns, which is why a.OnEnable
    // comes last.
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "b.Awake", "b.OnEnable", "a.OnEnable"}));
    EXPECT_EQ(object->components().size(), 2u);
    g_calls.clear();
    engine.Step();
    // Start and Update follow the order in which the components were added, not the order in which
    // OnEnable finished.
    EXPECT_EQ(g_calls, (Calls{"a.Start", "b.Start", "a.Update", "b.Update"}));
    // Removed immediately so that the second pass does not also step this object.
    engine.scene().DestroyImmediate(object);
  }
}

TEST_F(LifecycleTest, QuitSendsFocusLostThenQuitToDisabledComponentsToo) {
  GameObject* root = engine.scene().CreateRoot("Root");
  auto* rec = root->AddComponent<Recorder>("r");
  // Disabling records r.OnDisable, which the clear below removes. The component has to be disabled
  // for the quit hooks to prove they ignore that state.
  rec->SetEnabled(false);
  g_calls.clear();
  engine.RequestQuit();
  // No Step is needed: both hooks have run by the time RequestQuit returns.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Unfocus", "r.Quit"}));
  EXPECT_TRUE(engine.quitting());
}

TEST_F(LifecycleTest, FindWalksPathsAndRootNames) {
  GameObject* canvas = engine.scene().CreateRoot("Canvas", true);
  GameObject* content = canvas->CreateChild("GamePlay")->CreateChild("GamePlay-Content");
  GameObject* bomb = content->CreateChild("txt-Bomb");
  EXPECT_EQ(engine.scene().Find("Canvas"), canvas);
  // A path on an object is relative to it and leaves out its own name, while a scene path starts
  // with the root's name.
  EXPECT_EQ(canvas->Find("GamePlay/GamePlay-Content/txt-Bomb"), bomb);
  EXPECT_EQ(engine.scene().Find("Canvas/GamePlay/GamePlay-Content"), content);
  // A bare name is found at any depth here, three levels below the root.
  EXPECT_EQ(engine.scene().Find("txt-Bomb"), bomb);
  EXPECT_EQ(canvas->Find("GamePlay/missing"), nullptr);
}

TEST_F(LifecycleTest, SiblingOrderAndLastSibling) {
  GameObject* canvas = engine.scene().CreateRoot("Canvas", true);
  GameObject* a = canvas->CreateChild("A");
  GameObject* b = canvas->CreateChild("B");
  GameObject* c = canvas->CreateChild("C");
  // A goes from index 0 to the end, giving B, C, A; the later SetSiblingIndex(0) turns that into
  // C, B, A.
  a->SetAsLastSibling();
  EXPECT_EQ(canvas->GetChild(0), b);
  EXPECT_EQ(canvas->GetChild(1), c);
  EXPECT_EQ(canvas->GetChild(2), a);
  EXPECT_EQ(a->GetSiblingIndex(), 2);
  c->SetSiblingIndex(0);
  EXPECT_EQ(canvas->GetChild(0), c);
}

TEST_F(LifecycleTest, InstantiateCopiesFromRecipeWithTheTemplateName) {
  auto makePiece = [] {
    auto piece = std::make_unique<GameObject>("Piece");
    piece->CreateChild("Cell");
    return piece;
  };
  auto templ = makePiece();
  // Differs from the "Piece" that the recipe assigns, so the check on the copy shows that the
  // template's name wins.
  templ->name = "Triangle";
  // The recipe builds each copy. The expected Cell child comes from running it again, not from
  // walking the template's children.
  templ->recipe = makePiece;
  GameObject* pool = engine.scene().CreateRoot("Pool");
  GameObject* copy = engine.scene().Instantiate(*templ, pool);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Triangle");
  EXPECT_EQ(copy->parent(), pool);
  EXPECT_NE(copy->Find("Cell"), nullptr);
  // Has no recipe, so Instantiate has nothing to build from and returns null.
  GameObject plain("Plain");
  EXPECT_EQ(engine.scene().Instantiate(plain), nullptr);
}

TEST_F(LifecycleTest, ReparentKeepsWorldPosition) {
  GameObject* a = engine.scene().CreateRoot("A");
  a->transform().SetLocalPosition({100, 50, 0});
  a->transform().SetLocalScale({2, 2, 1});
  GameObject* b = engine.scene().CreateRoot("B");
  b->transform().SetLocalPosition({10, 10, 0});
  // The second argument asks to keep the world position, so the local one is recomputed: (10 -
  // 100) / 2 = -45 in x, with the parent at 100 and scaled by 2.
  b->SetParent(a, true);
  EXPECT_NEAR(b->transform().position().x, 10, 1e-4);
  EXPECT_NEAR(b->transform().localPosition().x, -45, 1e-4);
  EXPECT_EQ(a->childCount(), 1);
  // B moved out of the root list when it gained a parent, leaving A alone.
  EXPECT_EQ(engine.scene().roots().size(), 1u);
}

}  // namespace
}  // namespace engine
