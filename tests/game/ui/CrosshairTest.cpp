// The HUD's crosshair over the shipped player on the first map: how it opens with fire and
// settles, fades while aiming, dims while sprinting, and flashes the hit marker.
#include "tests/game/player/PlayerFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Entity.h"
#include "game/ui/Crosshair.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

struct CrosshairTest : PlayerFixture {
    void SetUp() override {
        Load();
        player().Equip(1);  // the automatic rifle
        // At 60 frames a second this is 1.5 s, enough for the weapon change to finish and the
        // crosshair to come to rest.
        Frames(90);
        ASSERT_TRUE(Crosshair::instance);
    }
    Crosshair& crosshair() { return *Crosshair::instance; }
    float size() { return crosshair().mainRectTransform->sizeDelta.x; }
    float lines() { return crosshair().crosshairCanvasGroup->alpha; }
    float dot() { return crosshair().dotCanvasGroup->alpha; }
};

}  // namespace

TEST_F(CrosshairTest, HeldFireOpensItWithinItsLimitsAndItSettlesAtRestOnRelease) {
    EXPECT_NEAR(size(), 50, 0.5f) << "standing still, no shots";
    EXPECT_NEAR(lines(), 1, 0.01f);
    EXPECT_NEAR(dot(), 1, 0.01f);
    EXPECT_NEAR(crosshair().crosshairLocalScale, 1, 0.01f);
    player().Fire(InputActionPhase::Started);
    float widest = 0;
    // The limits are checked on every one of the 150 frames, 2.5 s in all, so a brief overshoot
    // fails too. Half a unit of slack is allowed around the range of 50 to 200.
    for (int i = 0; i < 150; ++i) {  // the whole magazine
        Frames(1);
        widest = std::max(widest, size());
        ASSERT_LE(size(), 200.5f);
        ASSERT_GE(size(), 49.5f);
    }
    EXPECT_GT(widest, 120) << "30 shots open it";
    player().Fire(InputActionPhase::Canceled);
    Frames(120);
    EXPECT_NEAR(size(), 50, 0.5f) << "back at rest";
}

TEST_F(CrosshairTest, AimingFadesLinesAndDotAndSprintingDimsAndWidensIt) {
    player().TryAim(InputActionPhase::Started);
    Frames(60);
    EXPECT_LT(lines(), 0.02f);
    EXPECT_LT(dot(), 0.02f);
    EXPECT_LT(crosshair().crosshairLocalScale, 0.02f);
    player().TryAim(InputActionPhase::Canceled);
    Frames(60);
    EXPECT_NEAR(lines(), 1, 0.02f);

    Key(KeyCode::W, true);
    Key(KeyCode::LeftShift, true);
    Frames(90);
    // Confirms the sprint itself first, so a wrong alpha or size below points at the crosshair and
    // not at the movement.
    ASSERT_TRUE(movement().IsSprinting());
    EXPECT_NEAR(lines(), 0.6f, 0.02f);
    EXPECT_NEAR(size(), 65, 1) << "the sprint's 15 on the rest size";
    Key(KeyCode::LeftShift, false);
    Key(KeyCode::W, false);
}

TEST_F(CrosshairTest, EachDamagingHitRestartsTheMarkerEvenWhileItShows) {
    GameObject& marker = *crosshair().focusObj;
    EXPECT_FALSE(marker.activeSelf());
    Entity& self = *player().HolderEntity();
    // Raises the holder's attack event directly, so the marker is tested without aiming at a
    // target or firing a shot.
    self.onAttack.Invoke(&self);
    EXPECT_TRUE(marker.activeSelf());
    Frames(10);
    // The alpha part-way through the fade is the yardstick: if the second hit did not restart the
    // marker, one more frame could only leave it at or below this value.
    const float faded = marker.GetComponent<CanvasGroup>()->alpha;
    EXPECT_LT(faded, 1);
    self.onAttack.Invoke(&self);
    Frames(1);
    EXPECT_GT(marker.GetComponent<CanvasGroup>()->alpha, faded) << "shown again from the start";
    Frames(60);
    EXPECT_FALSE(marker.activeSelf()) << "gone once faded";
}

TEST_F(CrosshairTest, ItHidesWithThePlayerAndComesBackWithIt) {
    player().Hide();  // as a vehicle's seat does
    Frames(2);
    // Exactly 0 after two frames, where aiming is only asked to come under 0.02 after sixty:
    // hiding has to cut the crosshair off rather than ease it out.
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(dot(), 0);
    player().Show();
    // Coming back may take time, so a full second passes before the alphas are compared.
    Frames(60);
    EXPECT_NEAR(lines(), 1, 0.02f);
    EXPECT_NEAR(dot(), 1, 0.02f);
}
