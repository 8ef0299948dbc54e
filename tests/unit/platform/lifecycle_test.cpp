// Component lifecycle, frame order, deferred destroy and scene loads, Find.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_driver.h"

namespace {

using engine::GameObject;
using engine::HeadlessDriver;
using engine::World;

// One list shared by all recorders, local components and routines, so its order is the order of
// calls across objects. It is global so that components can still write to it while a world is
// being torn down.
std::vector<std::string> g_events;

// Records every lifecycle call as "<tag>:<step>".
class Recorder : public engine::Component {
 public:
  std::string tag = "r";
  // A copy of the tag as it was during Awake. It shows whether fields set by a scene builder were
  // already in place by then.
  std::string awakeSawTag;
  void Awake() override {
    awakeSawTag = tag;
    g_events.push_back(tag + ":Awake");
  }
  void Start() override { g_events.push_back(tag + ":Start"); }
  void Update() override { g_events.push_back(tag + ":Update"); }
  void FixedUpdate() override { g_events.push_back(tag + ":Fixed"); }
  void OnDestroy() override { g_events.push_back(tag + ":OnDestroy"); }
};

// Reads the time inside FixedUpdate, where deltaTime is the length of a fixed step. Outside it,
// the same field holds the length of the frame.
class FixedCounter : public engine::Component {
 public:
  int steps = 0;
  float stepLength = 0.0f;
  void FixedUpdate() override {
    ++steps;
    stepLength = engine::Time().deltaTime;
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The driver of the previous test adds OnDestroy events as it goes away, so each test has to
  // start by emptying the list.
  void SetUp() override { g_events.clear(); }
  HeadlessDriver d;
};

TEST_F(LifecycleTest, BuilderFieldsAreInPlaceForAwakeAndStartPrecedesFirstUpdate) {
  d.RegisterScene("S", [](World& w) {
    auto* r = w.CreateObject("A")->AddComponent<Recorder>();
    r->tag = "a";  // set after AddComponent, as scene builders do
  });
  d.LoadScene("S");
  // Awake waits until the builder has returned; otherwise the entry would be "r:Awake".
  EXPECT_EQ(g_events, (std::vector<std::string>{"a:Awake"}));
  EXPECT_EQ(d.ComponentOf<Recorder>("A").awakeSawTag, "a");
  d.StepFrame(0.01f);  // shorter than a fixed step: no FixedUpdate
  // The two short frames add up to 0.02, one fixed step. It runs before this frame's Update, and
  // Start does not run again.
  d.StepFrame(0.01f);
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"a:Awake", "a:Start", "a:Update", "a:Fixed", "a:Update"}));
}

TEST_F(LifecycleTest, FrameOrderIsStartFixedUpdateRoutinesDestroyLoad) {
  d.RegisterScene("Next",
                  [](World& w) { w.CreateObject("N")->AddComponent<Recorder>()->tag = "n"; });
  d.RegisterScene("S", [](World& w) {
    GameObject* a = w.CreateObject("A");
    auto* r = a->AddComponent<Recorder>();
    r->tag = "a";
    // Its routine destroys A and requests a scene in the same frame, which makes the order of both
    // deferred actions visible. Returning false ends the routine after one run.
    struct Driver : engine::Component {
      void Start() override {
        StartRoutine([this] {
          g_events.push_back("routine");
          engine::Destroy(gameObject()->world().Find("A"));
          engine::LoadScene("Next");
          return false;
        });
      }
    };
    w.CreateObject("D")->AddComponent<Driver>();
  });
  d.LoadScene("S");
  // Drops the Awake entry so that the list holds exactly one frame.
  g_events.clear();
  // 0.02 is exactly one fixed step, so FixedUpdate appears once.
  d.StepFrame(0.02f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a:Start", "a:Fixed", "a:Update", "routine",
                                                "a:OnDestroy", "n:Awake"}));
  EXPECT_EQ(d.sceneName(), "Next");
  EXPECT_EQ(d.app().LoadedScenes(), (std::vector<std::string>{"S", "Next"}));
  // The new scene only woke at the end of the last frame; its first Start and Update come now. A
  // length of zero keeps FixedUpdate out.
  d.StepFrame(0.0f);
  EXPECT_EQ(g_events.back(), "n:Update");
}

TEST_F(LifecycleTest, FixedStepsAccumulateFromFrameTimeAndCarryTheRemainder) {
  struct Case {
    std::vector<float> frames;
    int steps;
  };
  // Traced for two frames of 0.05: the first runs two steps and keeps 0.01, the second has 0.06
  // and runs three, five in all. The 5 s frame is cut to 1/3 s, which holds 16 steps of 0.02 with
  // about 0.013 left over.
  const Case cases[] = {
      {{0.05f}, 2},         // 0.01 carried
      {{0.05f, 0.05f}, 5},  // 0.10 in all
      {{0.01f, 0.01f}, 1},  // two short frames make one step
      {{0.019f}, 0},        //
      {{0.04f}, 2},         // exact multiples are not lost to rounding
      {{1.0f / 60, 1.0f / 60, 1.0f / 60}, 2},
      {{5.0f}, 16},  // a long frame counts as maximumDeltaTime (1/3 s)
  };
  for (const auto& c : cases) {
    // A fresh driver for each case, so that no remainder carries over from the one before.
    HeadlessDriver local;
    local.RegisterScene("S", [](World& w) { w.CreateObject("F")->AddComponent<FixedCounter>(); });
    local.LoadScene("S");
    for (float f : c.frames) local.StepFrame(f);
    auto& fc = local.ComponentOf<FixedCounter>("F");
    EXPECT_EQ(fc.steps, c.steps) << "first frame " << c.frames.front();
    // Without any step the length is still its initial 0, so there is nothing to compare.
    if (fc.steps) {
      EXPECT_FLOAT_EQ(fc.stepLength, 0.02f);
    }
    // After the frame, deltaTime is the frame length again, already limited to the maximum.
    EXPECT_FLOAT_EQ(local.world().time().deltaTime, std::min(c.frames.back(), 1.0f / 3.0f));
  }
}

TEST_F(LifecycleTest, SceneRequestsOfAFrameWaitForItsEndAndTheLastOneWins) {
  // Makes two requests in one Update and then records the scene name, which proves that neither
  // took effect on the spot.
  struct Loader : engine::Component {
    void Update() override {
      gameObject()->world().LoadScene("A");
      gameObject()->world().LoadSceneNow("B");  // inside a frame: deferred too
      g_events.push_back("in " + gameObject()->world().sceneName());
    }
  };
  d.RegisterScene("A", [](World& w) { w.CreateObject("InA"); });
  d.RegisterScene("B", [](World& w) { w.CreateObject("InB"); });
  d.RegisterScene("S", [](World& w) { w.CreateObject("L")->AddComponent<Loader>(); });
  d.LoadScene("S");
  d.StepFrame();
  // One entry only: the scene with the loader is replaced at the end of its first frame.
  EXPECT_EQ(g_events, (std::vector<std::string>{"in S"}));
  EXPECT_EQ(d.sceneName(), "B");
  EXPECT_TRUE(d.Exists("InB"));
  EXPECT_FALSE(d.Exists("InA"));
  // The overridden request for A is never built and does not appear in the load list either.
  EXPECT_EQ(d.app().LoadedScenes(), (std::vector<std::string>{"S", "B"}));
}

TEST_F(LifecycleTest, ComponentsAddedAtRunTimeAwakeAtOnce) {
  d.RegisterScene("S", [](World&) {});
  d.LoadScene("S");
  // Outside a scene builder, AddComponent calls Awake before it returns, so fields assigned
  // afterwards are too late for it. Start and Update still see them.
  d.world().CreateObject("X")->AddComponent<Recorder>()->tag = "late";
  EXPECT_EQ(g_events, (std::vector<std::string>{"r:Awake"}));  // before the tag was set
  d.StepFrame(0.0f);
  EXPECT_EQ(g_events.back(), "late:Update");
}

TEST_F(LifecycleTest, InactiveObjectsStartWhenShownAndGetNoFrameCalls) {
  d.RegisterScene("S", [](World& w) {
    GameObject* parent = w.CreateObject("P");
    parent->AddChild("C")->AddComponent<Recorder>()->tag = "c";
    // Hiding the parent is enough to stop the child, whose own flag stays on.
    parent->SetActive(false);
  });
  d.LoadScene("S");
  d.StepFrames(3, 0.02f);
  // Awake runs even for an object loaded hidden; Start, Update and FixedUpdate do not, although
  // these frames are long enough for fixed steps.
  EXPECT_EQ(g_events, (std::vector<std::string>{"c:Awake"}));
  // Start was only postponed, so it runs in the first frame in which the object is shown.
  d.Object("P").SetActive(true);
  d.StepFrame(0.0f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"c:Awake", "c:Start", "c:Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameButHidesAtOnce) {
  d.RegisterScene("S", [](World& w) {
    GameObject* a = w.CreateObject("A");
    a->AddComponent<Recorder>()->tag = "a";
    a->AddChild("Kid")->AddComponent<Recorder>()->tag = "k";
  });
  d.LoadScene("S");
  d.StepFrame(0.0f);
  // The pointer is taken now because lookups stop finding the object once it is destroyed. It
  // stays valid until the end of the next frame and must not be used after that.
  GameObject* a = &d.Object("A");
  g_events.clear();
  // Marks the whole subtree at once, while the objects stay in memory and in the root list.
  d.world().Destroy(a);
  EXPECT_TRUE(a->destroyed());
  EXPECT_TRUE(a->child(0)->destroyed());
  EXPECT_EQ(d.world().Find("A"), nullptr);
  EXPECT_EQ(d.world().Find("Kid"), nullptr);
  EXPECT_TRUE(g_events.empty());  // no OnDestroy yet, and nothing more runs
  EXPECT_EQ(d.world().sceneRoots().size(), 1u);
  d.StepFrame(0.0f);
  // The parent comes before its child, and there is no Update entry for either in that last frame.
  EXPECT_EQ(g_events, (std::vector<std::string>{"a:OnDestroy", "k:OnDestroy"}));
  EXPECT_TRUE(d.world().sceneRoots().empty());
}

// Destroying its own object in Awake (the single-instance rule) stops
// everything else on it.
TEST_F(LifecycleTest, ObjectDestroyedInAwakeRunsNothingElse) {
  // Destroys its own object while the scene is still waking up. The Recorder beside it comes later
  // in the component order and must not wake.
  struct Single : engine::Component {
    void Awake() override {
      g_events.push_back("single:Awake");
      engine::Destroy(gameObject());
    }
    void Start() override { g_events.push_back("single:Start"); }
  };
  d.RegisterScene("S", [](World& w) {
    GameObject* o = w.CreateObject("Dup");
    o->AddComponent<Single>();
    o->AddComponent<Recorder>()->tag = "other";
  });
  d.LoadScene("S");
  // Hidden from lookups straight after the load, before any frame has run.
  EXPECT_FALSE(d.Exists("Dup"));
  d.StepFrame(0.02f);
  // The Recorder gets OnDestroy although it never had Awake, so cleanup code must not rely on
  // Awake having run.
  EXPECT_EQ(g_events, (std::vector<std::string>{"single:Awake", "other:OnDestroy"}));
}

TEST_F(LifecycleTest, PersistentObjectsSurviveLoadsAndAreFound) {
  d.RegisterScene("Menu", [](World& w) {
    w.CreateObject("Item")->AddComponent<Recorder>()->tag = "item";
    // This check keeps the object single: when the menu is loaded again, Find sees the survivor
    // and the builder skips this block.
    if (!w.Find("Global")) {
      GameObject* g = w.CreateObject("Global");
      g->AddComponent<Recorder>()->tag = "global";
      w.DontDestroyOnLoad(g);
      w.DontDestroyOnLoad(w.CreateObject("Canvas")->AddChild("Feedback"));  // not a root: no effect
    }
  });
  d.RegisterScene("Other", [](World& w) { w.CreateObject("Item"); });
  d.LoadScene("Menu");
  d.StepFrame(0.0f);
  GameObject* global = &d.Object("Global");
  EXPECT_TRUE(global->persistent());
  // A load requested from the world waits for the end of a frame, unlike the driver's LoadScene,
  // which has finished when it returns.
  d.world().LoadScene("Other");
  EXPECT_TRUE(d.world().loadPending());
  EXPECT_EQ(d.sceneName(), "Menu");  // deferred
  g_events.clear();
  d.StepFrame(0.0f);
  EXPECT_EQ(d.sceneName(), "Other");
  // Scene objects update before persistent ones, and only the scene object is destroyed by the
  // load.
  EXPECT_EQ(g_events, (std::vector<std::string>{"item:Update", "global:Update", "item:OnDestroy"}));
  EXPECT_EQ(d.world().Find("Global"), global);
  // Shows that marking the child Feedback as persistent kept neither it nor its parent.
  EXPECT_FALSE(d.Exists("Canvas"));
  d.LoadScene("Menu");  // finds Global, makes no second one
  d.StepFrame(0.0f);
  int globals = 0;
  // Counts matches by adding the comparison as 0 or 1; returning true keeps the visit going.
  d.world().VisitActive([&](GameObject& o) {
    globals += o.name() == "Global";
    return true;
  });
  EXPECT_EQ(globals, 1);
  // Scene objects come before persistent ones of the same name.
  d.world().CreateObject("Global");
  EXPECT_NE(d.world().Find("Global"), global);
}

// An object counts as shown only if its own flag and those of all its parents are on. The test
// changes the flags at both levels and checks Find after each change.
TEST_F(LifecycleTest, FindSkipsHiddenObjectsAndHiddenSubtrees) {
  d.RegisterScene("S", [](World& w) {
    GameObject* panel = w.CreateObject("Panel");
    panel->AddChild("Label");
    GameObject* hidden = w.CreateObject("Hidden");
    hidden->AddChild("Inner");
    hidden->SetActive(false);
    // The hidden twin is created first, so a search that stopped at the first equal name would
    // return the wrong one.
    GameObject* twin = w.CreateObject("Twin");
    twin->SetActive(false);
    w.CreateObject("Twin");  // the shown one of two equal names
  });
  d.LoadScene("S");
  EXPECT_NE(d.world().Find("Label"), nullptr);
  EXPECT_EQ(d.world().Find("Hidden"), nullptr);
  EXPECT_EQ(d.world().Find("Inner"), nullptr);
  EXPECT_EQ(d.world().Find("Missing"), nullptr);
  ASSERT_NE(d.world().Find("Twin"), nullptr);
  EXPECT_TRUE(d.world().Find("Twin")->activeSelf());
  EXPECT_NE(d.world().FindIncludingInactive("Inner"), nullptr);
  // The driver's Object also reaches hidden objects, which Find would not return.
  d.Object("Hidden").SetActive(true);
  EXPECT_NE(d.world().Find("Inner"), nullptr);
  // Now the object's own flag hides it, while its parent is shown.
  d.Object("Inner").SetActive(false);
  EXPECT_EQ(d.world().Find("Inner"), nullptr);
  EXPECT_FALSE(d.IsShown("Inner"));
}

TEST_F(LifecycleTest, FindDescendantSearchesDepthFirstHiddenIncludedDestroyedSkipped) {
  d.RegisterScene("S", [](World& w) {
    GameObject* root = w.CreateObject("Root");
    GameObject* first = root->AddChild("First");
    // Hidden on purpose: unlike the world's Find, this search goes into hidden branches.
    first->SetActive(false);
    first->AddChild("Inner")->AddChild("Label");
    root->AddChild("Label");
  });
  d.LoadScene("S");
  GameObject& root = d.Object("Root");
  GameObject* deep = root.FindChild("First")->FindChild("Inner")->FindChild("Label");
  EXPECT_EQ(root.FindDescendant("Label"), deep);  // the hidden, deeper one comes first
  // The search covers descendants only, so the starting object does not match its own name.
  EXPECT_EQ(root.FindDescendant("Root"), nullptr);
  EXPECT_EQ(root.FindDescendant("Missing"), nullptr);
  // No frame is stepped, so the branch is still in the tree; the search skips it because it is
  // marked as destroyed.
  d.world().Destroy(root.FindChild("First"));
  EXPECT_EQ(root.FindDescendant("Label"), root.FindChild("Label"));
  EXPECT_EQ(root.FindDescendant("Inner"), nullptr);
}

TEST_F(LifecycleTest, RoutinesRunAfterUpdateUntilTheyFinishAndDieWithTheirOwner) {
  struct Owner : engine::Component {
    int polls = 0;
    int left = 3;
    void Update() override { g_events.push_back("update"); }
    void Start() override {
      // A routine is called once a frame for as long as it returns true.
      StartRoutine([this] {
        ++polls;
        g_events.push_back("poll");
        return true;  // never finishes, like a swipe poller
      });
      StartRoutine([this] {
        g_events.push_back("countdown");
        // Starting from 3, the calls return true, true and false, so it runs in three frames and
        // stops at 0. One call too many would leave a negative number.
        return --left > 0;
      });
    }
  };
  d.RegisterScene("S", [](World& w) { w.CreateObject("O")->AddComponent<Owner>(); });
  d.LoadScene("S");
  d.StepFrame();
  // Routines started in Start already run in that same frame, after Update and in the order they
  // were started.
  EXPECT_EQ(g_events, (std::vector<std::string>{"update", "poll", "countdown"}));
  d.StepFrames(4);
  auto& owner = d.ComponentOf<Owner>("O");
  // One poll in the first frame and four more since.
  EXPECT_EQ(owner.polls, 5);
  EXPECT_EQ(owner.left, 0);
  d.Object("O").SetActive(false);  // paused while hidden
  d.StepFrames(2);
  EXPECT_EQ(owner.polls, 5);
  d.Object("O").SetActive(true);
  d.StepFrame();
  EXPECT_EQ(owner.polls, 6);
  // The routines hold a pointer to their component, so they have to be dropped together with it.
  d.world().Destroy(&d.Object("O"));
  d.StepFrames(2);  // no poll of a destroyed owner (the sanitizer build checks)
  EXPECT_FALSE(d.Exists("O"));
}

TEST_F(LifecycleTest, RoutineStartedByARoutineRunsFromTheNextFrameAndWaitSeconds) {
  struct Owner : engine::Component {
    int inner = 0;
    bool fired = false;
    void Start() override {
      StartRoutine([this] {
        // Starts a routine while the list of routines is being run; the new one must wait for the
        // next frame.
        StartRoutine([this] {
          ++inner;
          return true;
        });
        return false;
      });
      // With frames of 0.03 the total is 0.06 after two and 0.12 after four, so the action is
      // still pending at the first check and done at the second.
      StartRoutine(engine::WaitSeconds(0.1f, [this] { fired = true; }));
    }
  };
  d.RegisterScene("S", [](World& w) { w.CreateObject("O")->AddComponent<Owner>(); });
  d.LoadScene("S");
  d.StepFrame(0.03f);
  auto& o = d.ComponentOf<Owner>("O");
  EXPECT_EQ(o.inner, 0);
  d.StepFrame(0.03f);
  EXPECT_EQ(o.inner, 1);
  EXPECT_FALSE(o.fired);
  d.StepFrames(2, 0.03f);
  EXPECT_TRUE(o.fired);
}

TEST_F(LifecycleTest, PrefabSpawnsBuildFreshCopiesNamedAfterThePrefab) {
  // A prefab is a name and a function that fills a fresh root object. Every spawn calls the
  // function again, so copies share no objects.
  engine::Prefab click{"Click", [](GameObject& root) {
                         root.AddChild("Sound")->AddComponent<Recorder>()->tag = "sound";
                       }};
  d.RegisterScene("S", [](World&) {});
  d.LoadScene("S");
  GameObject* a = d.world().Spawn(click);
  GameObject* b = d.world().Spawn(click);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "Click");
  EXPECT_EQ(a->childCount(), 1);
  // The tag is already set when Awake runs, so a spawn holds Awake back until the build function
  // is done, as a scene load does.
  EXPECT_EQ(g_events, (std::vector<std::string>{"sound:Awake", "sound:Awake"}));
  // A prefab without a build function gives null instead of an empty object.
  EXPECT_EQ(d.world().Spawn(engine::Prefab{}), nullptr);
  d.world().RegisterPrefab(click);
  EXPECT_TRUE(d.world().FindPrefab("Click"));
  EXPECT_FALSE(d.world().FindPrefab("Nope"));
}

TEST_F(LifecycleTest, WorldShutdownCallsOnDestroyOfEverything) {
  {
    // The inner scope ends this driver before the check, so its teardown events are in the list.
    HeadlessDriver local;
    local.RegisterScene("S", [](World& w) {
      w.CreateObject("A")->AddComponent<Recorder>()->tag = "a";
      GameObject* g = w.CreateObject("G");
      g->AddComponent<Recorder>()->tag = "g";
      w.DontDestroyOnLoad(g);
    });
    local.LoadScene("S");
    g_events.clear();
  }
  // Scene objects go first and persistent ones after them. Being persistent protects from scene
  // loads, not from the end of the world.
  EXPECT_EQ(g_events, (std::vector<std::string>{"a:OnDestroy", "g:OnDestroy"}));
}

TEST_F(LifecycleTest, TransformsComposeThroughParents) {
  d.RegisterScene("S", [](World&) {});
  d.LoadScene("S");
  GameObject* parent = d.world().CreateObject("P");
  parent->SetLocalPosition({1, 0, 0});
  parent->SetLocalRotation(engine::QuatFromEuler(0, 90, 0));
  parent->SetLocalScale(engine::Vec3(2.0f));
  GameObject* kid = parent->AddChild("K");
  // Scale applies first, then rotation, then the offset: (0, 0, 1) becomes (0, 0, 2), turns to (2,
  // 0, 0) and ends at (3, 0, 0).
  kid->SetLocalPosition({0, 0, 1});
  const engine::Vec3 p = kid->position();
  EXPECT_NEAR(p.x, 3.0f, 1e-5f);  // +Z turned to +X, doubled, moved by 1
  EXPECT_NEAR(p.z, 0.0f, 1e-5f);
  // Sets a world position, so the local one has to be worked out back through the parent's offset,
  // rotation and scale.
  kid->SetPosition({1, 5, 0});
  EXPECT_NEAR(kid->position().y, 5.0f, 1e-5f);
  kid->SetRotation(engine::QuatIdentity());
  EXPECT_LT(engine::QuatAngle(kid->rotation(), engine::QuatIdentity()), 1e-3f);
  // The second argument keeps the world position, so y remains 5 without the parent.
  kid->SetParent(nullptr, true);
  EXPECT_NEAR(kid->position().y, 5.0f, 1e-5f);
  EXPECT_EQ(parent->childCount(), 0);
  // An index past the last child gives null.
  EXPECT_EQ(parent->child(0), nullptr);
}

}  // namespace
