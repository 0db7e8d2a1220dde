/*
 * Steps animators through fixed frames and checks states, fades, events, parameters and poses
 * against values worked out by hand from small JSON controllers. Most tests share one character:
 * the fixture puts an Animator and an event listener on a rig with one arm, and Run numbers the
 * frames so that an event can be tied to the frame it fired on. The rest parse their own
 * controllers, to check error texts, layer blending and the return of bones to rest. Requests such
 * as Play or SetTrigger show their effect only after the next step, so a Run follows them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Core.h"

using namespace eng;

namespace {

// Idle (loop, 1 s, "Step" at 0.5) -> Walk on Speed > 0.1; Walk -> Idle on Speed < 0.1.
// Attack (0.5 s, once, "Hit" at 0.5 with an int) by trigger from Idle, back to Idle at exit time 1.
// Death from any state on Dead; "Died" at its end. A child "Arm" is posed by Idle and Walk.
constexpr const char* CHARACTER = R"({
  "name": "TestCharacter",
  "parameters": [
    {"name": "Speed", "type": "float"},
    {"name": "Attack", "type": "trigger"},
    {"name": "Dead", "type": "bool"},
    {"name": "Alpha", "type": "float", "default": 0.25},
    {"name": "Mode", "type": "int", "default": 2}
  ],
  "layers": [
    {"name": "Base", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "length": 1, "loop": true,
        "events": [{"time": 0.5, "function": "Step", "string": "left"}],
        "tracks": [{"path": "Arm", "position": [[0, 0, 0, 0], [1, 0, 0, 0]]}],
        "transitions": [
          {"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}], "duration": 0.5},
          {"to": "Attack", "conditions": [{"parameter": "Attack"}]}
        ]},
       {"name": "Walk", "length": 2, "loop": true,
        "tracks": [{"path": "Arm", "position": [[0, 2, 0, 0], [1, 2, 0, 0]], "rotation": [[0, 0, 0, 0], [0.5, 90, 0, 0], [1, 0, 0, 0]]}],
        "transitions": [{"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]}]},
       {"name": "Attack", "length": 0.5,
        "events": [{"time": 0.5, "function": "Hit", "int": 7}],
        "curves": [{"parameter": "Alpha", "keys": [[0, 0], [1, 1]]}],
        "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
       {"name": "Death", "length": 1, "events": [{"time": 1, "function": "Died"}]}
     ],
     "anyState": [{"to": "Death", "conditions": [{"parameter": "Dead"}], "duration": 0.1, "fixedDuration": true}]},
    {"name": "Overlay", "weight": 0.5, "states": [{"name": "Empty"}, {"name": "Fire", "length": 0.2}]}
  ]
})";

// One event as the listener got it, with its texts copied so that they outlast the call, and the
// frame it came on.
struct Heard {
    std::string name;
    int frame;
    int intParameter;
    std::string stringParameter;
};

// Sits on the same object as the Animator and records the events raised there, in order.
class Listener : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const AnimationEvent& event) override {
        heard.push_back({std::string(event.functionName), frame, event.intParameter, std::string(event.stringParameter)});
    }
    int Count(std::string_view name) const {
        int count = 0;
        for (const Heard& h : heard) count += h.name == name;
        return count;
    }
    std::vector<Heard> heard;
    // Counted by Run and not by the engine, so a direct call of Advance leaves it where it is.
    int frame = 0;
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.AddSystem<AnimatorSystem>();
        controller = AnimatorController::Parse(CHARACTER, "character.json");
        GameObject& go = GameObject::Create("Rig");
        // Named as in the controller's tracks, which reach it by its path below the rig.
        arm = &GameObject::Create("Arm", &go.transform()).transform();
        listener = &go.AddComponent<Listener>();
        animator = &go.AddComponent<Animator>(controller);
        rig = &go;
    }

    // Runs fixed frames of `dt`, numbering them for the listener.
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            // Raised before the engine steps, so events of the first frame carry 1 and an event at
            // 0.5 s falls on frame 5.
            ++listener->frame;
            engine.Frame(dt);
        }
    }

    Engine engine;
    std::shared_ptr<AnimatorController> controller;
    GameObject* rig = nullptr;
    Transform* arm = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;
};

// During a fade this still answers for the state fading out; the one coming in is asked for with
// GetNextAnimatorStateInfo.
bool IsState(const Animator& animator, std::string_view name, int layer = 0) {
    return animator.GetCurrentAnimatorStateInfo(layer).IsName(name);
}

}  // namespace

TEST_F(AnimatorTest, ConditionsExitTimeAndTriggerConsumption) {
    Run(1);
    EXPECT_TRUE(IsState(*animator, "Idle"));

    // The transition to Attack has no duration, so one frame is enough to be in the new state
    // without a fade.
    animator->SetTrigger("Attack");
    Run(1);
    EXPECT_TRUE(IsState(*animator, "Attack"));
    EXPECT_FALSE(animator->GetBool("Attack")) << "taking the transition consumes the trigger";

    // 0.5 s long: exit time 1 is reached on the fifth frame of 0.1 s, not before.
    Run(4);
    // A transition leaves its destination at time 0 on the frame it is taken, so these four frames
    // bring Attack to 0.4 s of 0.5 and the next one ends it. After Play the count differs: there
    // the first frame already advances the state.
    EXPECT_TRUE(IsState(*animator, "Attack"));
    Run(1);
    EXPECT_TRUE(IsState(*animator, "Idle"));
    Run(5);
    EXPECT_TRUE(IsState(*animator, "Idle")) << "a consumed trigger does not fire again";

    animator->SetFloat("Speed", 1.0f);
    Run(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    // The duration of 0.5 is a share of Idle's 1 s, so the fade that began on the frame before
    // takes these five frames of 0.1 s.
    Run(5);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(IsState(*animator, "Walk"));
}

// Dead stays true, so the any-state condition holds on every later frame. If it were taken again
// each time, Death would keep starting over and never reach the event at its end.
TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsDestination) {
    Run(1);
    animator->SetBool("Dead", true);
    Run(1);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Death"));
    Run(11);  // 0.1 s fade, then the rest of the 1 s state
    EXPECT_TRUE(IsState(*animator, "Death"));
    EXPECT_EQ(listener->Count("Died"), 1);
    // Death does not loop, yet its time runs on past the end: eleven frames of 0.1 s give 1.1.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, CrossFadeWeightsAndPoseBlend) {
    Run(1);
    animator->SetFloat("Speed", 1.0f);  // keeps Walk from turning back
    // Normalised duration 0.5 of Idle's 1 s: half a second; the request's frame counts.
    animator->CrossFade("Walk", 0.5f);
    // Two frames are 0.2 s of the 0.5 s fade, so Walk weighs 0.4 and Idle 0.6, and the arm stands
    // at 0.6 * 0 + 0.4 * 2 = 0.8.
    Run(2);
    std::vector<AnimatorClipInfo> clips;
    animator->GetCurrentAnimatorClipInfo(0, clips);
    // Both states count while they blend, the one fading out first.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].clipName, "Idle");
    EXPECT_NEAR(clips[0].weight, 0.6f, 1e-4f);
    EXPECT_NEAR(clips[1].weight, 0.4f, 1e-4f);
    EXPECT_NEAR(arm->localPosition().x, 0.8f, 1e-4f) << "Idle holds x 0, Walk x 2";
    EXPECT_TRUE(IsState(*animator, "Idle")) << "the state fading out is the current one";

    // Five frames in all, 0.5 s, which completes the fade.
    Run(3);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(arm->localPosition().x, 2.0f, 1e-4f);

    // Fixed time and restarting the state that plays.
    animator->CrossFadeInFixedTime("Walk", 0.2f);
    Run(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    // The new Walk starts from zero beside the old one: 0.1 s of 2 s is 0.05, while the Walk
    // fading out has already reached 0.3.
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.05f, 1e-4f);
    Run(1);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, PoseTrackRotatesTheRig) {
    // Speed starts at 0, and Walk turns back to Idle below 0.1, so without this the pose would
    // soon blend away from Walk's.
    animator->SetFloat("Speed", 1.0f);
    animator->Play("Walk");
    Run(5);  // 0.5 s of a 2 s state: a quarter, halfway to the 90 degree key
    EXPECT_NEAR(arm->localEulerAngles().x, 45.0f, 0.01f);
    // Ten frames are 1 s, half of Walk, exactly on the 90 degree key; further on the track turns
    // back to 0.
    Run(5);
    EXPECT_NEAR(arm->localEulerAngles().x, 90.0f, 0.01f);
}

TEST_F(AnimatorTest, EventsFireOnceOnTheFrameTheyAreCrossedAlsoAcrossLoops) {
    // 2.5 s of a 1 s loop passes the event at 0.5, 1.5 and 2.5. Landing exactly on it fires it on
    // that frame and not on the next.
    Run(25);
    // Idle loops every 10 frames; "Step" sits at 0.5.
    ASSERT_EQ(listener->Count("Step"), 3);
    EXPECT_EQ(listener->heard[0].frame, 5);
    EXPECT_EQ(listener->heard[1].frame, 15);
    EXPECT_EQ(listener->heard[2].frame, 25);
    EXPECT_EQ(listener->heard[0].stringParameter, "left");

    // One huge step through several loops raises one event per crossing.
    listener->heard.clear();
    // Moves the animator alone, without an engine frame. The step starts on 2.5, which fired
    // already and is not raised again.
    animator->Advance(3.2f);  // from 2.5 to 5.7: crosses 3.5, 4.5 and 5.5
    EXPECT_EQ(listener->Count("Step"), 3);
}

TEST_F(AnimatorTest, EventsOfAStateFadingOutStillFireWithTheirArgument) {
    animator->Play("Attack");
    Run(2);  // a step advances from the frame a request is applied: normalised 0.4
    animator->CrossFadeInFixedTime("Idle", 0.3f);
    // The first of these takes Attack from 0.4 to 0.6, past its event at 0.5. The fade of 0.3 s is
    // still running after both.
    Run(2);
    ASSERT_EQ(listener->Count("Hit"), 1) << "Attack reaches 0.5 while fading out";
    // Idle has run for only 0.2 s and has not reached its own Step at 0.5, so the last event heard
    // is the Hit.
    const Heard& hit = listener->heard.back();
    EXPECT_EQ(hit.intParameter, 7);
    // Two frames before the fade and one into it.
    EXPECT_EQ(hit.frame, 3);
}

TEST_F(AnimatorTest, CurvesDriveFloatParameters) {
    // The default from the JSON, before a state with a curve has played.
    EXPECT_FLOAT_EQ(animator->GetFloat("Alpha"), 0.25f);
    animator->Play("Attack");
    Run(1);  // 0.1 s of 0.5: normalised 0.2
    // The curve rises from 0 to 1 over the state's normalised time, so its value here equals that
    // time.
    EXPECT_NEAR(animator->GetFloat("Alpha"), 0.2f, 1e-4f);
    // The fifth frame completes the 0.5 s, and the exit time sends Attack back to Idle.
    Run(4);
    EXPECT_TRUE(IsState(*animator, "Idle"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Alpha"), 0.25f) << "no state drives it: back to its default";
}

TEST_F(AnimatorTest, DampedFloatFollowsACriticallyDampedSpring) {
    // x(t) = 1 - (1 + wt) e^-wt with w = 2 / dampTime: 1 - 3 e^-2 after one damp time.
    const float dt = 0.01f;
    float previous = 0.0f;
    // 15 steps of 0.01 s are one damp time of 0.15 s, where the formula gives about 0.594. The
    // step is passed in by the caller, so the value moves without engine frames.
    for (int i = 0; i < 15; ++i) {
        animator->SetFloat("Speed", 1.0f, 0.15f, dt);
        EXPECT_GT(animator->GetFloat("Speed"), previous);
        previous = animator->GetFloat("Speed");
    }
    EXPECT_NEAR(previous, 1.0f - 3.0f * std::exp(-2.0f), 0.01f);
    // Two more seconds, over 13 damp times, leave no distance worth measuring.
    for (int i = 0; i < 200; ++i) animator->SetFloat("Speed", 1.0f, 0.15f, dt);
    EXPECT_NEAR(animator->GetFloat("Speed"), 1.0f, 1e-3f);
    EXPECT_LE(animator->GetFloat("Speed"), 1.0f) << "critically damped: no overshoot";
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTimeAndEvents) {
    Run(3);
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Time::SetTimeScale(0.0f);
    Run(10);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    EXPECT_EQ(listener->Count("Step"), 0);
    Time::SetTimeScale(1.0f);
    // Idle goes on from 0.3, where it froze, to 0.5 and fires Step there. Had the ten frozen
    // frames counted, the event would have been heard before this.
    Run(2);
    EXPECT_EQ(listener->Count("Step"), 1);
}

// The three values set here differ from the controller's own 0, 2 and 0.5, so finding them after
// the swap proves that they were carried over and not set anew.
TEST_F(AnimatorTest, ReplacingTheControllerKeepsParametersAndLayerWeights) {
    animator->SetFloat("Speed", 0.05f);
    animator->SetInt("Mode", 5);
    animator->SetLayerWeight(animator->GetLayerIndex("Overlay"), 0.8f);
    animator->Play("Walk");
    Run(3);

    // The same JSON parsed again: a separate object with the same names, so parameters and layers
    // have a counterpart to carry over to.
    auto second = AnimatorController::Parse(CHARACTER, "second.json");
    animator->Play("Attack");  // asked before the swap in the same frame
    animator->SetRuntimeAnimatorController(second);
    EXPECT_EQ(animator->runtimeAnimatorController(), second);
    // Read before another frame runs, so the values are in place as soon as the swap returns.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.05f);
    EXPECT_EQ(animator->GetInt("Mode"), 5);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.8f);
    // The Play asked for before the swap is still pending and is applied to the new controller.
    Run(1);
    EXPECT_TRUE(IsState(*animator, "Attack"));
}

TEST_F(AnimatorTest, ReactivationResetsStatesAndParameters) {
    animator->SetInt("Mode", 9);
    animator->Play("Walk");
    Run(2);
    rig->SetActive(false);
    Run(2);
    rig->SetActive(true);
    // Unlike a swapped controller, switching the object off and on forgets what was set: Mode is
    // back at its default of 2 and not 9, and Idle stands at its start before a frame has run.
    EXPECT_EQ(animator->GetInt("Mode"), 2);
    EXPECT_TRUE(IsState(*animator, "Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, LookupsAndUnknownNames) {
    EXPECT_EQ(animator->GetLayerIndex("Overlay"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Nope"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    EXPECT_EQ(Animator::StringToHash("Speed"), AnimatorHash("Speed"));
    // A hash works in place of the name, and both reach the same parameter.
    animator->SetFloat(Animator::StringToHash("Speed"), 0.7f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.7f);
    Run(1);
    // An unknown state or parameter must neither throw nor disturb what plays.
    animator->Play("No Such State");
    animator->SetFloat("No Such Parameter", 1.0f);
    Run(1);
    // Speed is 0.7 from above, so Idle has begun its fade to Walk by now; either answer shows that
    // the unknown state was not entered.
    EXPECT_TRUE(IsState(*animator, "Idle") || animator->IsInTransition(0));
    // Layer -1 finds the layer holding the state.
    animator->Play("Fire");
    Run(1);
    // Fire exists only in the Overlay layer, so it plays on layer 1 though no layer was named.
    EXPECT_TRUE(IsState(*animator, "Fire", 1));
}

TEST(AnimatorControllerJson, RegistryFindsByName) {
    // Found later by the name inside the JSON; the file name serves only for messages.
    AnimatorController::Register(AnimatorController::Parse(CHARACTER, "character.json"));
    ASSERT_NE(AnimatorController::Find("TestCharacter"), nullptr);
    EXPECT_EQ(AnimatorController::Find("TestCharacter")->layers.size(), 2u);
    EXPECT_EQ(AnimatorController::Find("Missing"), nullptr);
    // The registry is static, so the entry would otherwise stay for the tests that follow.
    AnimatorController::Unregister("TestCharacter");
}

TEST(AnimatorControllerJson, ErrorsNameFilePathExpectationAndFinding) {
    struct Case {
        const char* json;
        const char* line;
    };
    // Each line gives the file, the path to the faulty value with array entries counted from zero,
    // what was expected and what was found. The misspelt key and the syntax error are cut short,
    // leaving the rest of those messages open.
    const Case cases[] = {
        {R"({"name": "c", "layers": [{"name": "L", "states": [{"name": "A", "length": "long"}]}]})",
         "bad.json: /layers/0/states/0/length: expected a number, found string \"long\""},
        {R"({"name": "c", "layers": [{"name": "L", "states": [{"name": "A", "lenght": 1}]}]})",
         "bad.json: /layers/0/states/0/lenght: expected one of the keys"},
        {R"({"name": "c", "layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]}]})",
         "bad.json: /layers/0/states/0/transitions/0/to: expected the name of a state in layer \"L\", found \"B\""},
        {R"({"name": "c", "parameters": [{"name": "p", "type": "float"}], "layers": [{"name": "L", "states": [{"name": "A",
            "transitions": [{"to": "A", "conditions": [{"parameter": "p", "mode": "if"}]}]}]}]})",
         "bad.json: /layers/0/states/0/transitions/0/conditions/0/parameter: expected a parameter of another type, found \"p\" of type float"},
        {R"({"name": "c", "layers": []})", "bad.json: /layers: expected a non-empty array, found array []"},
        {R"({"name": "c", "layers": [{"name": "L", "states": [{"name": "A"}], "anyState": [{"to": "A"}]}]})",
         "bad.json: /layers/0/anyState/0: expected conditions or an exit time, found neither"},
        {R"({"name": "c", "layers": [{"name": "L", "states": [{"name": "A", "tracks": [{"path": "x", "position": [[0, 1]]}]}]}]})",
         "bad.json: /layers/0/states/0/tracks/0/position/0: expected an array of 4 numbers, found array [0,1]"},
        {R"({"name": "c", )", "bad.json: /: expected valid JSON, found a syntax error at byte"},
        {R"({"name": "c", "layers": 1e999})", "bad.json: /: expected valid JSON, found a number too large for a double"},
    };
    for (const Case& c : cases) {
        try {
            AnimatorController::Parse(c.json, "bad.json");
            // Reached only when bad JSON was taken, which would otherwise pass without a check.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AnimatorControllerError& error) {
            const std::string what = error.what();
            // True only when the message starts with the expected line, so nothing may stand
            // before the file name.
            EXPECT_EQ(what.rfind(c.line, 0), 0u) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos);
        }
    }
    // A file that cannot be read raises the same type of error as a bad one, so a caller needs one
    // handler.
    EXPECT_THROW(AnimatorController::Load("/nonexistent/controller.json"), AnimatorControllerError);
}

TEST(AnimatorLayers, MaskLimitsAnOverrideLayerAndAdditiveLayersAddToIt) {
    // Names no default states, so each layer plays the first it lists. The tracks have a single
    // key, which holds its value for the whole state.
    constexpr const char* RIG = R"({
      "name": "Layered",
      "layers": [
        {"name": "Base", "states": [{"name": "Stand", "tracks": [
          {"path": "Arm", "position": [[0, 1, 0, 0]]}, {"path": "Leg", "position": [[0, 1, 0, 0]]}]}]},
        {"name": "Upper", "mask": ["Arm"], "states": [{"name": "Aim", "tracks": [
          {"path": "Arm", "position": [[0, 5, 0, 0]]}, {"path": "Leg", "position": [[0, 9, 0, 0]]}]}]},
        {"name": "Lean", "blending": "additive", "weight": 0.5, "states": [{"name": "Tilt", "tracks": [
          {"path": "Arm", "position": [[0, 2, 0, 0]], "rotation": [[0, 0, 40, 0]]}]}]}
      ]})";
    Engine engine;
    engine.AddSystem<AnimatorSystem>();
    GameObject& go = GameObject::Create("Rig");
    Transform& arm = GameObject::Create("Arm", &go.transform()).transform();
    Transform& leg = GameObject::Create("Leg", &go.transform()).transform();
    go.AddComponent<Animator>(AnimatorController::Parse(RIG, "layered.json"));
    engine.Frame(0.1f);
    // Upper gives no weight and counts in full, so its 5 replaces Base's 1 before Lean adds to it.
    EXPECT_NEAR(arm.localPosition().x, 6.0f, 1e-4f) << "Upper sets 5, Lean adds half of 2";
    EXPECT_NEAR(leg.localPosition().x, 1.0f, 1e-4f) << "the mask keeps Upper off the leg";
    // Only Lean turns the arm: half of its 40 degrees on top of the rest rotation.
    EXPECT_NEAR(arm.localEulerAngles().y, 20.0f, 0.01f);
}

// Two rigs on one script of fades and state changes: one controller keys only the bones a state
// moves, its twin keys every bone in every base state (the rest pose where the first keys none),
// so each of its bones is written on every step. Their poses agree on every frame, also after a
// return from a pool.
TEST(AnimatorLayers, ABoneNoLongerAnimatedReturnsToRestAsIfEveryBoneWereWritten) {
    // A track that holds a bone at rest. The text starts with a comma, so it can be appended to a
    // state's list of tracks.
    auto rest = [](const char* bone) {
        return std::string(R"(, {"path": ")") + bone + R"(", "position": [[0, 0, 0, 0]], "rotation": [[0, 0, 0, 0]]})";
    };
    auto controllerKeying = [&](bool everyBone) {
        // Fills in the bones a base state leaves out: Run keys the arm and needs the leg and the
        // head, Idle keys the head and needs the arm and the leg.
        const std::string runRest = everyBone ? rest("Leg") + rest("Head") : "";
        const std::string idleRest = everyBone ? rest("Arm") + rest("Leg") : "";
        return AnimatorController::Parse(R"({"name": "Twin", "layers": [
          {"name": "Base", "states": [
            {"name": "Run", "length": 1, "loop": true, "tracks": [
              {"path": "Arm", "position": [[0, 1, 0, 0], [1, 3, 0, 0]], "rotation": [[0, 0, 0, 0], [1, 80, 0, 0]]})" +
                                             runRest + R"(]},
            {"name": "Idle", "length": 1, "loop": true, "tracks": [
              {"path": "Head", "rotation": [[0, 0, 30, 0], [1, 0, -30, 0]]})" + idleRest + R"(]}]},
          {"name": "Overlay", "states": [
            {"name": "Empty"},
            {"name": "Wave", "length": 0.5, "tracks": [{"path": "Leg", "position": [[0, 0, 2, 0], [1, 0, 4, 0]]}]}]}]})",
                                         everyBone ? "every.json" : "sparse.json");
    };
    Engine engine;
    engine.AddSystem<AnimatorSystem>();
    struct Rig {
        Animator* animator;
        std::vector<Transform*> bones;
    };
    auto build = [](std::shared_ptr<AnimatorController> controller) {
        GameObject& go = GameObject::Create("Rig");
        Rig rig{nullptr, {}};
        // The same order for both rigs, so an index means the same bone in each.
        for (const char* name : {"Arm", "Leg", "Head"}) rig.bones.push_back(&GameObject::Create(name, &go.transform()).transform());
        rig.animator = &go.AddComponent<Animator>(controller);
        return rig;
    };
    // Both live in one engine, so each frame steps them by the same time.
    Rig sparse = build(controllerKeying(false)), every = build(controllerKeying(true));
    // Each step takes bones away from a state or brings them back. Idle lets go of the arm, Wave
    // takes the leg on the second layer and Empty releases it, then the rig is switched off and
    // on, and Play changes the state without a fade.
    std::vector<std::function<void(Animator&)>> script = {
        [](Animator& a) { a.CrossFadeInFixedTime("Idle", 0.3f, 0); },
        [](Animator& a) { a.CrossFadeInFixedTime("Wave", 0.1f, 1); },
        [](Animator& a) { a.CrossFadeInFixedTime("Run", 0.2f, 0); },
        [](Animator& a) { a.CrossFadeInFixedTime("Empty", 0.2f, 1); },
        [](Animator& a) { a.gameObject().SetActive(false); a.gameObject().SetActive(true); },
        [](Animator& a) { a.Play("Idle", 0); },
    };
    int frame = 0;
    for (const auto& step : script) {
        step(*sparse.animator);
        step(*every.animator);
        // Eight frames of 0.05 s are 0.4 s, longer than the longest fade of 0.3 s, so each step
        // starts from a finished blend. The frame number runs on across the steps: frame 17 lies
        // in the third.
        for (int i = 0; i < 8; ++i, ++frame) {
            engine.Frame(0.05f);
            for (size_t b = 0; b < sparse.bones.size(); ++b) {
                const Transform& s = *sparse.bones[b];
                const Transform& e = *every.bones[b];
                // The sparse rig is the one under test; its twin supplies the expected pose, so no
                // value is worked out by hand.
                EXPECT_LT(Vector3::Distance(s.localPosition(), e.localPosition()), 1e-4f) << s.gameObject().name << " frame " << frame;
                EXPECT_LT(Quaternion::Angle(s.localRotation(), e.localRotation()), 0.01f) << s.gameObject().name << " frame " << frame;
            }
        }
    }
}
