/*
 * Stages a small scene in which a rigged character walks a circle, punches, falls and starts
 * again. The animator controller, parsed from the JSON text here, drives the cycle by itself; the
 * other components only follow it. LoopWalker moves the character while the Walk state is current,
 * StateLabel prints the state's name, and AnimDemoCharacter turns the animation events into sounds
 * and counts. All of them are wired up when the scene is built, and the character's share depends
 * on the rig template being registered by then.
 */
#include "content/demos/AnimDemo.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/GUI.h"

using namespace eng;

namespace {

constexpr const char* RIG_TEMPLATE = "Soldier Body";

// Walk (1 s stride, three strides) -> Attack (one punch) -> Die (topples, lies still) -> Walk.
// The loop runs on exit times alone. Shoulders rest rolled 6 degrees out, as the rig builds them.
constexpr const char* CONTROLLER = R"({
  "name": "AnimDemo",
  "layers": [{"name": "Base", "defaultState": "Walk", "states": [
    {"name": "Walk", "length": 1, "loop": true,
     "tracks": [
       {"path": "Rig/Body/Hips", "position": [[0, 0, 0.92, 0], [0.25, 0, 0.87, 0], [0.5, 0, 0.92, 0], [0.75, 0, 0.87, 0], [1, 0, 0.92, 0]]},
       {"path": "Rig/Body/Hips/LeftHip", "rotation": [[0, 0, 0, 0], [0.25, -32, 0, 0], [0.5, 0, 0, 0], [0.75, 32, 0, 0], [1, 0, 0, 0]]},
       {"path": "Rig/Body/Hips/RightHip", "rotation": [[0, 0, 0, 0], [0.25, 32, 0, 0], [0.5, 0, 0, 0], [0.75, -32, 0, 0], [1, 0, 0, 0]]},
       {"path": "Rig/Body/Hips/Torso/LeftShoulder", "rotation": [[0, 0, 0, -6], [0.25, 28, 0, -6], [0.5, 0, 0, -6], [0.75, -28, 0, -6], [1, 0, 0, -6]]},
       {"path": "Rig/Body/Hips/Torso/RightShoulder", "rotation": [[0, 0, 0, 6], [0.25, -28, 0, 6], [0.5, 0, 0, 6], [0.75, 28, 0, 6], [1, 0, 0, 6]]}],
     "events": [{"time": 0.25, "function": "Footstep", "int": 0}, {"time": 0.75, "function": "Footstep", "int": 1}],
     "transitions": [{"to": "Attack", "hasExitTime": true, "exitTime": 3, "duration": 0.15, "fixedDuration": true}]},
    {"name": "Attack", "length": 1.1,
     "tracks": [
       {"path": "Rig/Body/Hips/Torso", "rotation": [[0, 0, 0, 0], [0.3, 0, 30, 0], [0.45, 10, -25, 0], [0.65, 10, -25, 0], [1, 0, 0, 0]]},
       {"path": "Rig/Body/Hips/Torso/RightShoulder", "rotation": [[0, 0, 0, 6], [0.3, 45, 0, 25], [0.45, -100, 0, 0], [0.65, -100, 0, 0], [1, 0, 0, 6]]},
       {"path": "Rig/Body/Hips/Torso/LeftShoulder", "rotation": [[0, 0, 0, -6], [0.25, -70, 0, -15], [0.8, -70, 0, -15], [1, 0, 0, -6]]},
       {"path": "Rig/Body/Hips/LeftHip", "rotation": [[0, 0, 0, 0], [0.4, -25, 0, 0], [0.7, -25, 0, 0], [1, 0, 0, 0]]},
       {"path": "Rig/Body/Hips/RightHip", "rotation": [[0, 0, 0, 0], [0.4, 15, 0, 0], [0.7, 15, 0, 0], [1, 0, 0, 0]]}],
     "events": [{"time": 0.45, "function": "Blow"}],
     "transitions": [{"to": "Die", "hasExitTime": true, "exitTime": 1, "duration": 0.1, "fixedDuration": true}]},
    {"name": "Die", "length": 2.6,
     "tracks": [
       {"path": "Rig", "rotation": [[0, 0, 0, 0], [0.08, -12, 0, 0], [0.25, -84, 0, 0], [0.28, -78, 0, 0], [0.32, -84, 0, 0], [1, -84, 0, 0]]},
       {"path": "Rig/Body/Hips/Torso/LeftShoulder", "rotation": [[0, 0, 0, -6], [0.2, -150, 0, -30], [1, -150, 0, -30]]},
       {"path": "Rig/Body/Hips/Torso/RightShoulder", "rotation": [[0, 0, 0, 6], [0.2, -140, 0, 35], [1, -140, 0, 35]]},
       {"path": "Rig/Body/Hips/LeftHip", "rotation": [[0, 0, 0, 0], [0.25, -20, 0, 0], [1, -20, 0, 0]]},
       {"path": "Rig/Body/Hips/Torso/Neck", "rotation": [[0, 0, 0, 0], [0.25, 30, 0, 0], [1, 30, 0, 0]]}],
     "events": [{"time": 0.03, "function": "Hurt"}, {"time": 0.25, "function": "Fall"}],
     "transitions": [{"to": "Walk", "hasExitTime": true, "exitTime": 1, "duration": 0.5, "fixedDuration": true}]}
  ]}]
})";

// These must match the state names in CONTROLLER; a state missing here is labelled "?".
constexpr const char* STATES[] = {"Walk", "Attack", "Die"};

const char* StateName(const AnimatorStateInfo& info) {
    for (const char* name : STATES)
        if (info.IsName(name)) return name;
    return "?";
}

// Parsed once; every load of the scene shares it.
const std::shared_ptr<AnimatorController>& Controller() {
    static const std::shared_ptr<AnimatorController> controller = AnimatorController::Parse(CONTROLLER, "AnimDemo.cpp");
    return controller;
}

void PlayOneShot(const Ref<AudioSource>& voice, const char* clip, float volumeScale = 1) {
    // A voice that is gone is silently ignored, so callers need no check of their own.
    if (AudioSource* source = voice.get()) source->PlayOneShot(AudioClip::Find(clip), volumeScale);
}

// Walks its object round a circle while the animator is in Walk, facing along the path.
class LoopWalker : public Component {
public:
    // Also sets the width of the path drawn on the ground, so the two stay in step.
    static constexpr float RADIUS = 1.6f;
    // One 1 s stride covers 1.1 m, and a full circle of about 10 m takes roughly 9 s of walking.
    static constexpr float SPEED = 1.1f;  // metres per second, matched to the stride

    Ref<Animator> animator;
    float angle = 0;

    void Start() override { Place(); }

    void Update() override {
        const Animator* a = animator.get();
        // The transition check matters while Walk blends into Attack: Walk is still the current
        // state then, and the feet would slide. On the way back from Die, walking resumes once the
        // 0.5 s blend is over.
        if (!a || !a->GetCurrentAnimatorStateInfo(0).IsName("Walk") || a->IsInTransition(0)) return;
        // Speed over radius gives radians per second, 1.1 / 1.6 = 0.6875. The angle is never
        // wrapped, since sine and cosine repeat anyway.
        angle += SPEED / RADIUS * Time::deltaTime();
        Place();
    }

private:
    void Place() {
        const Vector3 position{RADIUS * std::sin(angle), 0, RADIUS * std::cos(angle)};
        // The derivative of the position by the angle, scaled to unit length, so it points along
        // the direction of travel. At angle 0 the character stands at (0, 0, 1.6) and faces (1, 0,
        // 0).
        const Vector3 heading{std::cos(angle), 0, -std::sin(angle)};
        transform().SetPositionAndRotation(position, Quaternion::LookRotation(heading));
    }
};

// Names the state the character is in, top left.
class StateLabel : public Component {
public:
    Ref<Animator> animator;

    void OnGUI() override {
        const Animator* a = animator.get();
        if (!a) return;
        const char* state = StateName(a->GetCurrentAnimatorStateInfo(0));
        char text[64];
        // The output is cut to the buffer's size; the longest text here, "AnimDemo: Attack", is
        // well within its 64 bytes.
        std::snprintf(text, sizeof text, "AnimDemo: %s", state);
        GUIStyle style;
        style.fontSize = 32;
        style.bold = true;
        GUI::Label({24, 20, 600, 48}, text, style);
    }
};

void BuildGround() {
    GameObject::Create("Sun").AddComponent<Light>().transform().SetRotation(Quaternion::Euler(50, 30, 0));
    MeshRenderer& ground = CreatePrimitive(PrimitiveType::Plane, {0.55f, 0.72f, 0.45f}, "Ground");
    ground.transform().SetLocalScale({40, 1, 40});
    MeshRenderer& path = CreatePrimitive(PrimitiveType::Cylinder, {0.78f, 0.70f, 0.52f}, "Path");
    // 2 * 1.6 + 0.7 = 3.9 across: the walking circle's diameter with 0.35 to spare on each side.
    // The tiny height flattens the cylinder to a disc.
    path.transform().SetLocalScale({2 * LoopWalker::RADIUS + 0.7f, 0.005f, 2 * LoopWalker::RADIUS + 0.7f});
}

void BuildCharacter() {
    const Template* rig = Template::Find(RIG_TEMPLATE);
    // A missing rig is logged and not fatal: the ground, camera and listener are still built,
    // without character or label.
    if (!rig) {
        Log::Error("AnimDemo: no template named '", RIG_TEMPLATE, "', so there is no character to animate");
        return;
    }
    GameObject& character = rig->Instantiate();
    character.name = "AnimDemo Character";
    // Moved by the walker, not by physics: there is nothing solid under the demo's ground.
    if (Rigidbody* body = character.GetComponent<Rigidbody>()) body->SetIsKinematic(true);

    AudioSource& voice = character.AddComponent<AudioSource>();
    voice.playOnAwake = false;
    voice.spatialBlend = 0.5f;
    voice.minDistance = 8;
    character.AddComponent<AnimDemoCharacter>().voice = voice;

    // The controller is shared, but the animator is the character's own; the walker and the label
    // both watch this one.
    Animator& animator = character.AddComponent<Animator>(Controller());
    character.AddComponent<LoopWalker>().animator = animator;
    GameObject::Create("State Label").AddComponent<StateLabel>().animator = animator;
}

void BuildAnimDemo(Scene&) {
    BuildGround();
    BuildCharacter();
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({2.6f, 2.1f, -4.2f});
    // Has to follow SetPosition, because the rotation is worked out from where the camera stands.
    cameraObject.transform().LookAt(Vector3{0, 0.75f, 0.2f});
    cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<AudioListener>();
}

}  // namespace

// The names compared here must match the "function" entries in CONTROLLER; an unknown name does
// nothing. The counters advance even when there is no voice to play the sound.
void AnimDemoCharacter::OnAnimationEvent(const AnimationEvent& event) {
    if (event.functionName == "Footstep") {
        static constexpr const char* STEPS[] = {"sfx_footstep_1", "sfx_footstep_2", "sfx_footstep_3", "sfx_footstep_4"};
        // Cycles through the four clips, so the fifth step plays the first one again. The event's
        // own int is not used.
        PlayOneShot(voice, STEPS[footsteps++ % 4], 0.8f);
    } else if (event.functionName == "Blow") {
        ++blows;
        PlayOneShot(voice, "sfx_punch", 1.2f);
        PlayOneShot(voice, "sfx_impact", 0.6f);
    } else if (event.functionName == "Hurt") {
        ++hurts;
        PlayOneShot(voice, "sfx_hurt");
    } else if (event.functionName == "Fall") {
        ++falls;
        PlayOneShot(voice, "sfx_land", 1.3f);
    }
}

void RegisterAnimDemoScene() {
    // A negative index means the name is not registered yet, so calling this again adds no second
    // scene.
    if (SceneManager::GetBuildIndex("AnimDemo") < 0) SceneManager::AddScene("AnimDemo", BuildAnimDemo);
}
