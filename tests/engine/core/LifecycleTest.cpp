/*
 * Pins down when the engine calls a component's callbacks and in what order, from creation through
 * frames to destruction. Recorder components write name.Callback lines into a shared Journal, and
 * the tests compare that list after adding, enabling, disabling or destroying objects and running
 * frames. Waking and enabling happen at once, while starting, updating and final removal happen
 * inside Engine::Frame. The journal must be declared before the engine, because components still
 * write to it while the engine shuts down.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace eng;

namespace {

class UpdateOnly : public Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

class Late : public Component {
public:
    // Places this class after those that declare no order of their own, such as Early.
    static constexpr int EXECUTION_ORDER = 100;
    explicit Late(Journal& j) : journal(j) {}
    void Update() override { journal.Add("late", "Update"); }
    Journal& journal;
};

class Early : public Component {
public:
    explicit Early(Journal& j) : journal(j) {}
    void Update() override { journal.Add("early", "Update"); }
    Journal& journal;
};

class SelfDestroyingInAwake : public Component {
public:
    explicit SelfDestroyingInAwake(Journal& j) : journal(j) {}
    // Asks for the object's removal while it is still being woken; the two callbacks below leave a
    // line only if the engine calls them all the same.
    void Awake() override { Destroy(&gameObject()); }
    void Start() override { journal.Add("self", "Start"); }
    void Update() override { journal.Add("self", "Update"); }
    Journal& journal;
};

// Disables a named component during its own Update, to check the pass skips it at once.
class Disabler : public Component {
public:
    Component* target = nullptr;
    void Update() override {
        if (target) target->SetEnabled(false);
    }
};

}  // namespace

TEST(Lifecycle, OnlyOverriddenCallbacksAreListed) {
    // constexpr makes the compiler work out the mask from the type alone, with no instance.
    // Transform yields 0, as it overrides none of the callbacks.
    constexpr uint32_t mask = OverriddenCallbacks<UpdateOnly>();
    EXPECT_EQ(mask, CALLBACK_UPDATE);
    EXPECT_EQ(OverriddenCallbacks<Transform>(), 0u);
}

TEST(Lifecycle, FrameOrderOfAFreshComponent) {
    Journal journal;  // outlives the engine, which calls OnDisable at shutdown
    Engine engine;
    GameObject& go = GameObject::Create("a");
    // On an active object, Awake and OnEnable run inside AddComponent, before it returns; Start
    // waits for the first frame.
    go.AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // 0.02 s is exactly one fixed step, so FixedUpdate appears once.
    engine.Frame(0.02f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                                       "a.LateUpdate"}));
}

TEST(Lifecycle, DisablingAComponentKeepsTheObjectAndItsSiblings) {
    Journal journal;  // outlives the engine, which calls OnDisable at shutdown
    Engine engine;
    GameObject& go = GameObject::Create("a");
    auto& first = go.AddComponent<Recorder>(journal, "first");
    go.AddComponent<Recorder>(journal, "second");
    engine.Frame(0.02f);
    // Drops the start-up lines so that the checks below see only what disabling causes.
    journal.lines.clear();

    // OnDisable runs inside this call, without waiting for a frame.
    first.SetEnabled(false);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first.OnDisable"}));
    engine.Frame(0.02f);
    EXPECT_FALSE(journal.Has("first.Update"));
    EXPECT_TRUE(journal.Has("second.Update"));
    EXPECT_TRUE(go.activeInHierarchy());
}

TEST(Lifecycle, DisableDuringAPassSkipsTheRestOfThatPass) {
    Journal journal;  // outlives the engine, which calls OnDisable at shutdown
    Engine engine;
    GameObject& go = GameObject::Create("a");
    // Must be added before the victim: with equal execution order, the component enabled first
    // updates first. The other way round, the victim would have updated before being disabled.
    auto& disabler = go.AddComponent<Disabler>();
    auto& victim = go.AddComponent<Recorder>(journal, "victim");
    disabler.target = &victim;
    engine.Frame(0.02f);
    EXPECT_FALSE(journal.Has("victim.Update"));
    EXPECT_TRUE(journal.Has("victim.OnDisable"));
}

TEST(Lifecycle, ExecutionOrderThenEnableOrder) {
    Journal journal;  // outlives the engine, which calls OnDisable at shutdown
    Engine engine;
    GameObject& go = GameObject::Create("a");
    // Added first on purpose: if enable order alone decided, late would update before early.
    go.AddComponent<Late>(journal);
    go.AddComponent<Early>(journal);
    engine.Frame(0.02f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"early.Update", "late.Update"}));
}

TEST(Lifecycle, TemplateWakesParentFirstAfterTheFactoryWiredEverything) {
    Journal journal;  // outlives the engine, which calls OnDisable at shutdown
    Engine engine;
    // Components added inside the factory are not woken until it returns, so an Awake can rely on
    // the whole tree being there. The root gets both Awake and OnEnable before the child gets its
    // Awake.
    Template tpl("rig", [&](GameObject& root) {
        root.AddComponent<Recorder>(journal, "root");
        GameObject& child = GameObject::Create("child", &root.transform());
        child.AddComponent<Recorder>(journal, "child");
        journal.lines.push_back("factory done");
    });
    tpl.Instantiate();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"factory done", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST(Lifecycle, InactiveTemplateRunsNoAwakeUntilActivated) {
    Journal journal;  // outlives the engine, which calls OnDisable at shutdown
    Engine engine;
    Template tpl("sleeper", [&](GameObject& root) {
        root.AddComponent<Recorder>(journal, "s");
        // Switched off before the factory returns, so the instance is never active and nothing
        // wakes it.
        root.SetActive(false);
    });
    GameObject& go = tpl.Instantiate();
    engine.Frame(0.02f);
    EXPECT_TRUE(journal.lines.empty());
    // Activation wakes the component within the call, with no frame needed.
    go.SetActive(true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
}

TEST(Lifecycle, ObjectDestroyedInAwakeGetsNoStartOrUpdate) {
    Journal journal;  // outlives the engine, which calls OnDisable at shutdown
    Engine engine;
    Ref<GameObject> ref = GameObject::Create("doomed");
    ref->AddComponent<SelfDestroyingInAwake>(journal);
    // One frame would be enough to show a wrong Start or Update; the second shows that nothing
    // arrives late.
    engine.RunFrames(2, 0.02f);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefsReadNull) {
    Journal journal;  // outlives the engine, which calls OnDisable at shutdown
    Engine engine;
    GameObject& parent = GameObject::Create("parent");
    parent.AddComponent<Recorder>(journal, "parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    Ref<Recorder> childRecorder = child.AddComponent<Recorder>(journal, "child");
    engine.Frame(0.02f);
    journal.lines.clear();

    // Only marks the object. It gets no more updates in the coming frame, yet it stays readable
    // until that frame removes it together with its child.
    Destroy(&parent);
    EXPECT_TRUE(childRecorder);  // still there until the frame ends
    engine.Frame(0.02f);
    EXPECT_FALSE(childRecorder);
    EXPECT_FALSE(journal.Has("parent.Update"));
    // All the OnDisable calls come before the first OnDestroy, parent before child in both rounds,
    // so no object is destroyed while another in the tree is still enabled.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivationDoesNotAwakeAgain) {
    Journal journal;  // outlives the engine, which calls OnDisable at shutdown
    Engine engine;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>(journal, "c");
    // Changes what the child sees through its parent, not the child's own flag, which is why the
    // two checks below differ.
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST(Lifecycle, ComponentLookups) {
    Engine engine;
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", &root.transform());
    GameObject& b = GameObject::Create("b", &root.transform());
    // b gets its component before a does, so the first lookup would return the one in b if add
    // order counted.
    auto& inB = b.AddComponent<UpdateOnly>();
    auto& inA = a.AddComponent<UpdateOnly>();
    EXPECT_EQ(root.GetComponentInChildren<UpdateOnly>(), &inA);  // sibling order, not add order
    a.SetActive(false);
    // Inactive objects are skipped unless true is passed, so the search moves on to b.
    EXPECT_EQ(root.GetComponentInChildren<UpdateOnly>(), &inB);
    EXPECT_EQ(root.GetComponentInChildren<UpdateOnly>(true), &inA);
    // The search starts at the object itself, so it finds b's own Transform and not the root's.
    EXPECT_EQ(b.GetComponentInParent<Transform>(), &b.transform());
    std::vector<UpdateOnly*> all;
    root.GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(FindObjectOfType<UpdateOnly>(), &inB);
    EXPECT_TRUE(a.transform().IsChildOf(root.transform()));
}

TEST(Lifecycle, FindByTypeIncludesObjectsThatSurviveLoads) {
    Engine engine;
    SceneManager::AddScene("Empty", [](Scene&) {});
    GameObject& keeper = GameObject::Create("keeper");
    auto& comp = keeper.AddComponent<UpdateOnly>();
    SceneManager::DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("Empty");
    // Gives the requested scene load a frame to take place before the lookup.
    engine.Frame(0.02f);
    EXPECT_EQ(FindObjectOfType<UpdateOnly>(), &comp);
}

TEST(Lifecycle, DeltaTimeInsideFixedStepIsFixedDeltaTime) {
    struct Probe : Component {
        // -1 is no valid step, so a callback that never ran would show.
        float seenFixed = -1, seenUpdate = -1;
        void FixedUpdate() override { seenFixed = Time::deltaTime(); }
        void Update() override { seenUpdate = Time::deltaTime(); }
    };
    Engine engine;
    auto& probe = GameObject::Create().AddComponent<Probe>();
    // 0.05 s holds two fixed steps of 0.02, each of which reads 0.02 as its delta, while Update
    // reads the full 0.05.
    engine.Frame(0.05f);
    EXPECT_FLOAT_EQ(probe.seenFixed, 0.02f);
    EXPECT_FLOAT_EQ(probe.seenUpdate, 0.05f);
}

TEST(Lifecycle, TimeScaleZeroStopsFixedStepsButNotFrames) {
    Journal journal;  // outlives the engine, which calls OnDisable at shutdown
    Engine engine;
    GameObject::Create().AddComponent<Recorder>(journal, "r");
    Time::SetTimeScale(0);
    // Five frames of 0.02 s add 0.1 s of unscaled time. Scaled time stays at 0, so no fixed step
    // ever falls due, while Update still runs once a frame.
    engine.RunFrames(5, 0.02f);
    EXPECT_EQ(journal.Count("r.FixedUpdate"), 0u);
    EXPECT_EQ(journal.Count("r.Update"), 5u);
    EXPECT_FLOAT_EQ(Time::time(), 0);
    EXPECT_NEAR(Time::unscaledTime(), 0.1f, 1e-5f);
}

TEST(Lifecycle, LongFramesAreCapped) {
    Journal journal;  // outlives the engine, which calls OnDisable at shutdown
    Engine engine;
    GameObject::Create().AddComponent<Recorder>(journal, "r");
    // Without the cap, 2 s would call for 100 fixed steps of 0.02 in a single frame.
    engine.Frame(2.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::MAXIMUM_DELTA_TIME);
    EXPECT_EQ(journal.Count("r.FixedUpdate"), 16u);  // floor(0.333 / 0.02)
}

TEST(Lifecycle, ObjectDestroyedDuringAPassGetsNoFurtherCalls) {
    struct Killer : Component {
        GameObject* victim = nullptr;
        void Update() override { Destroy(victim); }
    };
    Journal journal;
    Engine engine;
    // Created before the victim so that its Update runs first.
    auto& killer = GameObject::Create("killer").AddComponent<Killer>();
    GameObject& victim = GameObject::Create("victim");
    victim.AddComponent<Recorder>(journal, "v");
    killer.victim = &victim;
    // One frame only: the victim is gone when it ends, and Killer's raw pointer is not reset.
    engine.Frame(0.02f);
    EXPECT_TRUE(journal.Has("v.FixedUpdate"));  // before the killer's Update
    EXPECT_FALSE(journal.Has("v.Update"));
    EXPECT_FALSE(journal.Has("v.LateUpdate"));
    EXPECT_TRUE(journal.Has("v.OnDestroy"));
}
