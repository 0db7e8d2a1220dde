/*
 * Checks the ring of skid marks and its mesh, then the wheel effect that feeds it. Adding a mark
 * returns its number, which is passed in for the next mark to continue the trail; -1 starts a new
 * one. Marks are stored at once, but the mesh is read after a frame has run, so tests call Frame
 * before counting quads. The later tests drive WheelFrictionEffect with hand-made wheel hits, so
 * no physics wheel is needed.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/WheelFrictionEffect.h"
#include "game/vehicles/WheelSkidMarkManager.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

constexpr float WIDTH = WheelSkidMarkManager::TRAIL_WIDTH;

struct SkidMarkTest : ::testing::Test {
    Engine engine;
    WheelSkidMarkManager* marks = nullptr;

    // Asked for here and not in an initializer, so the engine member already exists when the
    // manager is made.
    void SetUp() override { marks = &WheelSkidMarkManager::Instance(); }
    // The mark lies on flat ground with an intensity of 0.5, which the trail test finds again as
    // the vertex alpha.
    int Add(float z, int last, float x = 0) { return marks->AddSkidMark({x, 0, z}, Vector3::up, 0.5f, WIDTH, last); }
    // Lays a straight trail of `count` marks `spacing` apart; returns the last mark's number.
    int Trail(int count, float spacing = 0.5f, float from = 0) {
        int last = -1;
        for (int i = 0; i < count; ++i) last = Add(from + spacing * static_cast<float>(i), last);
        return last;
    }
    void Frame() { engine.Frame(0.02f); }
    int Quads() const { return marks->mesh().vertexCount() / 4; }
    // Drawn quads with any area: an all-zero quad is kept but shows nothing.
    int VisibleQuads() const {
        const auto& v = marks->mesh().vertices();
        int visible = 0;
        // Written as i + 3 < size, since size - 3 would wrap round to a huge number on an empty
        // mesh.
        for (size_t i = 0; i + 3 < v.size(); i += 4)
            if ((v[i] - v[i + 3]).sqrMagnitude() > 0) ++visible;
        return visible;
    }
};

}  // namespace

TEST_F(SkidMarkTest, MadeOnFirstUseWithItsOwnMeshAndMaterialAtTheWorldOrigin) {
    const MeshRenderer* renderer = marks->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(renderer->sharedMesh(), nullptr);
    EXPECT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(marks->transform().position(), Vector3::zero);
    Trail(3);
    Frame();
    EXPECT_EQ(Quads(), 2);
}

TEST_F(SkidMarkTest, ATrailJoinsItsMarksWithQuadsAcrossTheDirectionOfTravel) {
    const int first = Add(0, -1);
    Frame();
    EXPECT_EQ(Quads(), 0) << "the first mark of a trail is not drawn alone";
    EXPECT_EQ(Add(0.2f, first), first) << "closer than the minimum distance adds nothing";
    EXPECT_EQ(marks->numMarks(), 1);
    const int second = Add(0.5f, first);
    EXPECT_EQ(second, 1);
    Frame();
    ASSERT_EQ(Quads(), 1);
    // Vertices 0 and 1 are the two edges of the older mark, 2 and 3 those of the newer one, so 0
    // to 2 runs along the trail.
    const auto& v = marks->mesh().vertices();
    EXPECT_NEAR((v[0] - v[1]).magnitude(), WIDTH, 1e-4f) << "edges a trail width apart";
    EXPECT_NEAR(v[0].y, marks->groundOffset, 1e-6f) << "lifted off the ground";
    EXPECT_NEAR(v[2].z - v[0].z, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(marks->mesh().colors()[2].a, 0.5f);
    EXPECT_EQ(marks->mesh().triangles().size(), 6u);
}

TEST_F(SkidMarkTest, MarksAMetreOrMoreApartAreNotJoined) {
    const int first = Add(0, -1);
    // The mark is still stored and keeps its quad, but with all corners in one place, so the two
    // counts differ.
    Add(1.2f, first);
    Frame();
    EXPECT_EQ(Quads(), 1);
    EXPECT_EQ(VisibleQuads(), 0);
}

TEST_F(SkidMarkTest, TheRingReusesItsOldestSlotsAndDropsQuadsWhosePredecessorIsGone) {
    const int max = WheelSkidMarkManager::MAX_MARKS;
    Trail(max);
    Frame();
    // The quad onto the oldest mark goes as soon as the ring is full, one mark before its slot is
    // reused.
    EXPECT_EQ(Quads(), max - 2);
    // A second trail far away overwrites the first trail's opening marks.
    Trail(10, 0.5f, 1000);
    Frame();
    EXPECT_EQ(marks->numMarks(), max + 10);
    // Ten slots are overwritten, which leaves max - 10 old marks with max - 11 joins. The join
    // onto the oldest one is dropped too, giving max - 12. The ten new marks add 9.
    EXPECT_EQ(Quads(), max - 12 + 9) << "ten more of the old trail's quads gone, nine new";
    EXPECT_EQ(VisibleQuads(), Quads());
}

TEST_F(SkidMarkTest, CleaningEmptiesTheMeshOnTheNextFrame) {
    Trail(20);
    Frame();
    ASSERT_GT(Quads(), 0);
    marks->Clean();
    Frame();
    EXPECT_EQ(marks->numMarks(), 0);
    EXPECT_EQ(Quads(), 0);
}

TEST_F(SkidMarkTest, AnAirborneWheelStopsTheSmokeFadesTheSoundAndBreaksTheTrail) {
    engine.AddSystem<AudioSystem>(AudioOptions{true});
    Template smokeTemplate("Smoke", [](GameObject& root) {
        // Not playing by itself, so any emission seen later was started by the effect.
        root.AddComponent<ParticleSystem>().main.playOnAwake = false;
    });
    GameObject& bike = GameObject::Create("Bike");
    WheelFrictionEffect effect;
    effect.skidPFXPrefab = &smokeTemplate;
    effect.skidAudioClip = AudioClip::Find("sfx_tyre_skid");
    effect.Initialize(bike.transform(), nullptr, *marks);
    ASSERT_NE(effect.skidPFXInstance.get(), nullptr);
    AudioSource& sound = *effect.skidAudioSource;

    WheelHit sliding;
    sliding.normal = Vector3::up;
    sliding.forwardSlip = -1;  // locked
    for (int i = 0; i < 50; ++i) {
        sliding.point = {0, 0, 0.4f * static_cast<float>(i)};
        // 10 m/s is 36 km/h. The points lie 0.4 m apart, enough for a new mark and close enough to
        // be joined.
        effect.Update(sliding, {0, 0, 10}, 36, 0.02f, true);
        Frame();
    }
    EXPECT_TRUE(effect.skidPFXInstance->isEmitting());
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_GT(sound.volume, 0.1f);
    EXPECT_LT(sound.pitch, 1.3f) << "the louder, the lower";
    EXPECT_GT(effect.lastSkidMark, 0);
    const int laid = marks->numMarks();

    // The hit still reports full slip; the last argument alone says the wheel is off the ground.
    // The trail and smoke must end on this very update, while the sound gets up to 100 more to
    // fade.
    effect.Update(sliding, {0, 0, 10}, 36, 0.02f, false);
    EXPECT_EQ(effect.lastSkidMark, -1);
    EXPECT_FALSE(effect.skidPFXInstance->isEmitting());
    for (int i = 0; i < 100 && sound.isPlaying(); ++i) {
        effect.Update(sliding, {0, 0, 10}, 36, 0.02f, false);
        Frame();
    }
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_LE(sound.volume, 0.05f);
    EXPECT_EQ(marks->numMarks(), laid);
}

TEST_F(SkidMarkTest, ASlowWheelLaysNoMarksHoweverItSlips) {
    WheelFrictionEffect effect;
    GameObject& bike = GameObject::Create("Bike");
    // Smoke prefab and sound clip are left unset, so this also runs the effect without either.
    effect.Initialize(bike.transform(), nullptr, *marks);
    WheelHit sliding;
    sliding.normal = Vector3::up;
    sliding.sidewaysSlip = 0.8f;
    for (int i = 0; i < 20; ++i) {
        sliding.point = {0, 0, 0.4f * static_cast<float>(i)};
        effect.Update(sliding, {0, 0, 0.5f}, 2.5f, 0.02f, true);
    }
    EXPECT_EQ(marks->numMarks(), 0);
    EXPECT_EQ(effect.lastSkidMark, -1);
}
