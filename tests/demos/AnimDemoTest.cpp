/*
 * Plays the animation demo scene frame by frame without a window and checks that its character
 * walks, punches, falls and walks again. The animator's state, the character's position and the
 * event counters are sampled around each frame, and the totals are judged after the loop. Systems,
 * layers and templates are set up before the scene is loaded, since the scene builds on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/demos/AnimDemo.h"
#include "content/sandbox/SandboxParts.h"
#include "content/sandbox/SandboxContent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameLayers.h"

using namespace eng;

namespace {

constexpr float STEP = 0.02f;

// Gives the first of the three names that layer 0's current state matches. The question mark
// stands for a state outside the list and makes the sequence comparison fail visibly.
const char* StateOf(const Animator& animator) {
    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    for (const char* name : {"Walk", "Attack", "Die"})
        if (info.IsName(name)) return name;
    return "?";
}

// The scene as the app runs it, headless: one full walk, punch and fall, into the next walk.
TEST(AnimDemo, WalksAttacksAndDiesWithTheirSounds) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    engine.AddSystem<AnimatorSystem>();
    engine.AddSystem<AudioSystem>(AudioOptions{true});
    engine.AddSystem<RenderSystem>(RenderOptions{true});
    GameLayers::Register();  // the templates name their layers
    RegisterDataTemplates(std::filesystem::path(KEL_CONTENT_DIR) / "data");
    RegisterAnimDemoScene();
    SceneManager::LoadScene("AnimDemo");
    engine.Frame(STEP);

    GameObject* character = GameObject::Find("AnimDemo Character");
    ASSERT_NE(character, nullptr);
    Animator* animator = character->GetComponent<Animator>();
    AnimDemoCharacter* events = character->GetComponent<AnimDemoCharacter>();
    AudioSource* voice = character->GetComponent<AudioSource>();
    ASSERT_TRUE(animator && events && voice);
    Transform* rig = character->transform().Find("Rig");
    ASSERT_NE(rig, nullptr);

    // Starts with the state already playing, so back() is valid in the loop and only changes are
    // added.
    std::vector<std::string> states{StateOf(*animator)};
    float walked = 0, movedWhileStill = 0, deepestTopple = 0;
    int footstepsBeforeAttack = -1;
    bool heardBlow = false;
    // Ends at the fourth state or after 8 s, about 400 frames, so a stuck animator fails the
    // checks below and does not hang the test.
    for (float t = 0; t < 8 && states.size() < 4; t += STEP) {
        const Vector3 before = character->transform().position();
        const int blows = events->blows;
        engine.Frame(STEP);
        const std::string state = StateOf(*animator);
        if (state != states.back()) {
            // Taken as the punch begins, because the walk that follows the fall may add more
            // footsteps.
            if (state == "Attack") footstepsBeforeAttack = events->footsteps;
            states.push_back(state);
        }
        // A frame's movement is credited to the state seen after it, so the frame that enters
        // Attack already counts as standing still.
        const float moved = Vector3::Distance(before, character->transform().position());
        (state == "Walk" ? walked : movedWhileStill) += moved;
        // Asked on the very frame the blow lands, since a short sound may be over later.
        if (events->blows > blows) heardBlow = voice->isPlaying();
        // The peak is kept because the run ends in the next walk, with the rig no longer lying
        // down.
        if (state == "Die") deepestTopple = std::max(deepestTopple, Quaternion::Angle(Quaternion::identity, rig->localRotation()));
    }

    EXPECT_EQ(states, (std::vector<std::string>{"Walk", "Attack", "Die", "Walk"}));
    EXPECT_EQ(footstepsBeforeAttack, 6) << "two footfalls a stride, three strides";
    EXPECT_EQ(events->blows, 1);
    EXPECT_EQ(events->hurts, 1);
    EXPECT_EQ(events->falls, 1);
    EXPECT_TRUE(heardBlow) << "the blow's sounds play on the character's source";
    EXPECT_GT(walked, 2.5f) << "it walks its loop";
    EXPECT_FLOAT_EQ(movedWhileStill, 0) << "it stands its ground to punch and to fall";
    EXPECT_GT(deepestTopple, 80) << "dying lays the rig down";
}

}  // namespace
