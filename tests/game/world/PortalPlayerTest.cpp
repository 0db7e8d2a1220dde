#include "tests/game/player/PlayerFixture.h"

#include "engine/automation/AutomationCommands.h"
#include "game/world/Portal.h"
#include "game/world/PortalControl.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

constexpr Vector2 STICK{300, 120};  // the on-foot stick at 1280x720, origin bottom-left

// The player and the portal pair the shipped map places at start.
struct PortalPlayerTest : PlayerFixture {
    void SetUp() override { Load(); }

    Portal& Nth(size_t index) { return *dynamic_cast<Portal*>(PortalControl::Find(index)); }
    // Stands the player `before` metres in front of a portal, facing it, the stick held forward.
    void WalkInto(const Portal& portal, float before) {
        const Vector3 facing = portal.transform().forward();
        player().Look(Quaternion::LookRotation(-facing));
        const Vector3 at = portal.transform().position() + facing * before;
        player().Teleport({at.x, 0.1f, at.z});
        Frames(5);
        Down(1, STICK);
        Frames(1);
        Move(1, STICK + Vector2{0, 80});
    }
};

}  // namespace

TEST_F(PortalPlayerTest, ThePlayerWalksThroughAndIsPushedOutAlongTheExitsFacing) {
    Portal& entry = Nth(0);
    Portal& exit = Nth(1);
    WalkInto(entry, 4);
    const Vector3 out = exit.transform().position() + exit.transform().forward() * exit.xRate;
    float pushed = 0;
    bool through = false;
    for (int i = 0; i < 120 && !through; ++i) {
        Frames(1);
        const Vector3 p = position();
        through = Vector2::Distance({p.x, p.z}, {out.x, out.z}) < 1;
        if (through) pushed = Vector3::Dot(movement().velocity, exit.transform().forward());
    }
    ASSERT_TRUE(through) << "out in front of the other portal";
    EXPECT_GT(pushed, 2) << "with its own speed again along the exit's facing";
    Frames(30);
    const Vector3 p = position();
    EXPECT_GT(Vector2::Distance({p.x, p.z}, {entry.transform().position().x, entry.transform().position().z}), 5)
        << "and not sent back";
}

TEST_F(PortalPlayerTest, QueryPortalsListsThePairInTheGunsOrder) {
    AutomationJson out;
    ASSERT_EQ(AutomationCommands::Query("portals", {}, out), "");
    ASSERT_EQ(out["portals"].size(), 2u);
    EXPECT_EQ(out["portals"][0]["name"], "Portal A");
    EXPECT_EQ(out["portals"][0]["partner"], "Portal B");
    EXPECT_EQ(out["portals"][1]["open"], true);
    EXPECT_EQ(out["portals"][1]["facing"][2], 1.0);
}
