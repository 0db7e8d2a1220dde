#include <gtest/gtest.h>

#include "engine/automation/AutomationCommands.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/characters/DamageIndicator.h"
#include "game/characters/DamageIndicatorManager.h"
#include "game/characters/Entity.h"
#include "game/player/CameraLookInf.h"
#include "game/sandbox/ObjectorPooling.h"
#include "game/ui/UIHealthBar.h"
#include "tests/game/player/PlayerFixture.h"

using Orvan::Kel::FPS::DamageIndicator;
using Orvan::Kel::FPS::DamageIndicatorManager;
using Orvan::Kel::FPS::Entity;
using Orvan::Kel::UI::UIHealthBar;

namespace {

// The shipped player with the health bar and hit arrows it brings along.
struct DamageFeedbackTest : PlayerFixture {
    UIHealthBar* bar = nullptr;
    DamageIndicatorManager* arrows = nullptr;

    void SetUp() override {
        Load();
        bar = eng::FindObjectOfType<UIHealthBar>();
        arrows = DamageIndicatorManager::instance.get();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(arrows, nullptr);
    }
    Entity& entity() { return *player().entity; }
    float health() { return bar->healthBar->fillAmount; }
    float trail() { return bar->fakeHealthBar->fillAmount; }

    // A zombie placed from the item bar, as the spawn gun places it, `ahead` and `right` metres
    // from the player in its own view.
    Entity& SpawnAround(float ahead, float right) {
        const eng::Transform& body = player().transform();
        const eng::Vector3 at = body.position() + body.forward() * ahead + body.right() * right;
        EXPECT_EQ(eng::AutomationCommands::Run("spawn", {std::to_string(at.x), "0", std::to_string(at.z)}), "");
        return *ObjectorPooling::instance->pools[TypeObject::Enemies]["Zombie"].back()->GetComponent<Entity>();
    }
    // Turns the body as the look would, and holds it there.
    void Turn(float degrees) {
        const eng::Quaternion turned = player().transform().rotation() * eng::Quaternion::Euler(0, degrees, 0);
        player().GetComponent<Orvan::Kel::FPS::CameraLookPlayer>()->rotationCharacter = turned;
        player().transform().SetRotation(turned);
        Frames(1);
    }
    std::vector<DamageIndicator*> Showing() {
        std::vector<DamageIndicator*> showing;
        for (const auto& arrow : arrows->indicators)
            if (!arrow->IsFree()) showing.push_back(arrow.get());
        return showing;
    }
};

}  // namespace

TEST_F(DamageFeedbackTest, HealthBarDropsAtOnceWhileItsTrailSlidesAfter) {
    ASSERT_EQ(entity().currentHp, 100);
    EXPECT_FLOAT_EQ(health(), 1);
    EXPECT_FLOAT_EQ(trail(), 1);
    EXPECT_EQ(eng::AutomationCommands::Run("damage", {"Player", "30"}), "");
    EXPECT_FLOAT_EQ(health(), 0.7f);
    Frames(5);  // 0.083 s of the 0.15 s slide
    EXPECT_NEAR(trail(), 1 - 0.3f * (5.0f / 60) / 0.15f, 0.01f);
    Frames(6);
    EXPECT_FLOAT_EQ(trail(), 0.7f);

    // Healing fills the main bar and leaves the trail until the next drop.
    entity().SetUp();
    EXPECT_FLOAT_EQ(health(), 1);
    Frames(15);
    EXPECT_FLOAT_EQ(trail(), 0.7f);

    // With keyboard and mouse the trail stays where it was.
    playerInput().isUsingUI = false;
    entity().GetDmg(50, nullptr);
    Frames(15);
    EXPECT_FLOAT_EQ(health(), 0.5f);
    EXPECT_FLOAT_EQ(trail(), 0.7f);
    EXPECT_TRUE(arrows->indicators.empty()) << "an amount hit has no attacker to point at";

    bar->OnUpdateHealthBar(0, 0);
    EXPECT_EQ(health(), 0.0f) << "a record without hit points shows an empty bar, not NaN";
}

TEST_F(DamageFeedbackTest, ArrowsPointAtEachAttackerFollowTheTurningAndFade) {
    struct Case {
        float ahead, right, angle;
    };
    const Case cases[] = {{6, 0, 0}, {0, 6, -90}, {0, -6, 90}};
    std::vector<Entity*> attackers;
    for (const Case& c : cases) attackers.push_back(&SpawnAround(c.ahead, c.right));
    Frames(2);
    for (Entity* attacker : attackers) entity().GetDmg(*attacker);
    Frames(1);
    ASSERT_EQ(Showing().size(), 3u) << "three hits from three sides show three arrows";
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(-arrows->indicators[i]->rotationOffset, cases[i].angle, 0.5f) << i;
        EXPECT_NEAR(arrows->indicators[i]->indicatorPivot->localEulerAngles().z,
                    eng::Mathf::Repeat(cases[i].angle, 360), 0.5f) << i;
    }

    // Turned to face the one on the right, its arrow points straight ahead and the one ahead
    // now sits on the left.
    Turn(90);
    EXPECT_NEAR(arrows->indicators[1]->rotationOffset, 0, 0.5f);
    EXPECT_NEAR(-arrows->indicators[0]->rotationOffset, 90, 0.5f);
    Turn(90);
    EXPECT_NEAR(std::abs(arrows->indicators[0]->rotationOffset), 180, 0.5f) << "now behind";

    const float shown = arrows->indicators[0]->indicatorAlpha->alpha;
    Frames(30);
    EXPECT_NEAR(arrows->indicators[0]->indicatorAlpha->alpha, shown - 0.5f, 0.02f) << "fading";
    Frames(60);
    EXPECT_TRUE(Showing().empty());

    // A later hit takes the first free arrow again, and one from the world origin shows none.
    entity().GetDmg(*attackers[2]);
    ASSERT_EQ(Showing(), std::vector<DamageIndicator*>{arrows->indicators[0].get()});
    EXPECT_EQ(arrows->indicators.size(), 3u);
    arrows->Direct(eng::Vector3::zero);
    EXPECT_EQ(Showing().size(), 1u);
}
