/*
 * Puts one gun at a time through shots, reloads, fire-mode changes, aiming and case ejection on
 * the shared headless range. A test that needs special figures fills the record first, then calls
 * MakeGun, which builds the gun from a template and binds it to a holder that supplies little more
 * than a view transform. Shots start from that view and land in the range's projectile pool, where
 * the test reads the round back. Ammunition and fire modes are checked straight after the call,
 * while scopes and cases need steps in between.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/weapons/Casing.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Scope.h"
#include "game/weapons/WeaponHolder.h"
#include "tests/game/weapons/ProjectileRange.h"

using namespace Orvan::Kel::FPS;
using Orvan::Kel::Monet::CaseData;
using Orvan::Kel::Monet::GunData;
using eng::GameObject;
using eng::Vector3;

namespace {

// A character that only aims: the view looks along +z from head height.
struct Holder : WeaponHolder {
    // Created while GunTest's members are initialised; ProjectileRange is a base, so its engine is
    // already up by then.
    eng::Ref<eng::Transform> view = &GameObject::Create("View").transform();
    Entity* HolderEntity() const override { return nullptr; }
    eng::Transform* AimTransform() const override { return view.get(); }
};

struct GunTest : ::testing::Test, ProjectileRange {
    GunData data;
    Holder holder;

    GunTest() { holder.view->SetPosition({0, 1.6f, 0}); }

    // Built as the content builds it: the record is in place before the gun wakes.
    Gun& MakeGun(const GunData* record = nullptr) {
        // The builder fills this in while Instantiate runs, so it must not be read before that
        // returns.
        Gun* gun = nullptr;
        eng::Template("Gun", [&](GameObject& root) {
            gun = &root.AddComponent<Gun>();
            gun->weaponData = record ? record : &data;
        }).Instantiate();
        // The counts are in place once this returns: the magazine test finds 30 loaded and 60 in
        // reserve with no further call.
        gun->SetUp(&holder, true);
        return *gun;
    }
};

}  // namespace

// Rounds are never lost: what is loaded goes back to the pool, and inserts stop at the reserve.
TEST_F(GunTest, MagazineAndReserveCountAcrossShotsReloadsAndInserts) {
    Gun& gun = MakeGun();
    EXPECT_EQ(gun.CurrentAmmunition(), 30);
    EXPECT_EQ(gun.AmmounitionRemaining(), 60);
    EXPECT_TRUE(gun.IsFull());
    // No frame passes between the shots, yet each call spends a round. That leaves 20 loaded and
    // 60 in reserve; the refill tops up to 30 out of those 80 and leaves 50.
    for (int i = 0; i < 10; ++i) gun.Attack(1);
    gun.FillAmmunition();
    EXPECT_EQ(gun.CurrentAmmunition(), 30);
    EXPECT_EQ(gun.AmmounitionRemaining(), 50);

    struct Case {
        int loaded, reserve, insert;  // insert 0: a full reload
        int loadedAfter, reserveAfter;
    };
    // A full reload pools both counts and caps the magazine at 30: 10 + 25 = 35 gives 30 and 5,
    // while 0 + 25 fills only to 25. An insert of 2 moves what the reserve can give: 4 and 1
    // become 5 and 0, 4 and 9 become 6 and 7.
    for (const Case c : {Case{0, 25, 0, 25, 0}, Case{10, 25, 0, 30, 5}, Case{4, 1, 2, 5, 0}, Case{4, 9, 2, 6, 7}}) {
        gun.ammunitionCurrent = c.loaded;
        gun.remainingAmmunition = c.reserve;
        if (c.insert) gun.FillAmmunition(c.insert);
        else gun.FillAmmunition();
        EXPECT_EQ(gun.CurrentAmmunition(), c.loadedAfter) << c.loaded << " + " << c.reserve;
        EXPECT_EQ(gun.AmmounitionRemaining(), c.reserveAfter) << c.loaded << " + " << c.reserve;
    }

    // The last case left 7 rounds in reserve, so this also shows that firing an empty gun does not
    // load it.
    gun.ammunitionCurrent = 0;
    gun.Attack(1);
    EXPECT_EQ(gun.CurrentAmmunition(), 0) << "never below empty";
    gun.remainingAmmunition = 0;
    EXPECT_FALSE(gun.HasMag());
    // A claimed magazine is counted in the reserve, which goes from 0 to 30.
    gun.ClaimMag(1);
    EXPECT_EQ(gun.AmmounitionRemaining(), 30) << "the rewarded magazine";
}

TEST_F(GunTest, AShotLaunchesItsPooledRoundFromTheViewAtTheGunsSpeedAndAnnouncesTheCount) {
    data.projectileID = BULLET;
    data.projectileSpeed = 80;
    Gun& gun = MakeGun();
    // A count can't be -1, so a callback that never came would show.
    int announced = -1;
    gun.onAmmunitionChange.Add([&](int count) { announced = count; });
    // Turned after the gun was set up: the round can only leave along +x if the direction is read
    // at the shot.
    holder.view->SetForward({1, 0, 0});
    gun.Attack(1);
    EXPECT_EQ(announced, 29);
    ASSERT_FALSE(pool->pools[BULLET].empty());
    // No step has run since the shot, so the round still has its launch velocity and the view's
    // height of 1.6.
    const Projectile& round = *pool->pools[BULLET][0]->GetComponent<Projectile>();
    EXPECT_FALSE(round.IsDeactive());
    EXPECT_NEAR(round.Velocity().x, 80, 1e-3f);
    EXPECT_NEAR(round.Velocity().z, 0, 1e-3f);
    EXPECT_NEAR(round.trans->position().y, 1.6f, 1e-3f);
}

TEST_F(GunTest, SwitchingFireModeStepsThroughTheRecordAndWraps) {
    // Two modes are enough to see the wrap: the index goes 0, 1 and back to 0.
    data.mechList = {GunMech::Auto, GunMech::Single};
    Gun& rifle = MakeGun();
    EXPECT_EQ(rifle.CurrentMech(), GunMech::Auto);
    rifle.SwitchMech();
    EXPECT_EQ(rifle.CurrentMech(), GunMech::Single);
    rifle.SwitchMech();
    EXPECT_EQ(rifle.CurrentMech(), GunMech::Auto);

    GunData single;
    single.mechList = {GunMech::Brust};
    Gun& pistol = MakeGun(&single);
    pistol.SwitchMech();
    EXPECT_EQ(pistol.CurrentMech(), GunMech::Brust) << "a single mode stays";
}

// The lens shows only while aiming; a gun with a scope narrows the view by the scope's figures.
TEST_F(GunTest, AScopeSwapsItsLensOnAimAndNeverWithAnOutOfRangeSlot) {
    const auto body = eng::Material::Create(eng::ShaderKind::Lit);
    const auto lens = eng::Material::Create(eng::ShaderKind::Lit);
    const auto hidden = eng::Material::Create(eng::ShaderKind::Lit);
    // The renderer has two materials, so 1 is the lens, 2 is one past the end and -1 is before the
    // start.
    for (const int slot : {1, 2, -1}) {
        Gun& gun = MakeGun();
        GameObject& sight = GameObject::Create("Scope", &gun.transform());
        eng::MeshRenderer& renderer = eng::CreatePrimitive(eng::PrimitiveType::Cube, eng::Color::white, "Sight", &sight.transform());
        renderer.SetSharedMaterials({body, lens});
        Scope& scope = sight.AddComponent<Scope>();
        scope.materialIndex = slot;
        scope.materialHidden = hidden;
        // The slot and the hidden material are assigned after AddComponent, so Awake is run by
        // hand once they are in place.
        scope.Awake();
        gun.scope = &scope;
        Step();  // the first frame hides the lens
        const bool valid = slot == 1;
        EXPECT_EQ(renderer.sharedMaterials()[1], valid ? hidden : lens) << slot;
        gun.OnAim();
        EXPECT_EQ(renderer.sharedMaterials()[1], lens) << slot;
        gun.OnAimStop();
        EXPECT_EQ(renderer.sharedMaterials()[1], valid ? hidden : lens) << slot;
        EXPECT_EQ(renderer.sharedMaterials()[0], body) << slot;
        // These hold for every slot: one outside the list stops only the material swap, not the
        // scope's figures.
        EXPECT_FLOAT_EQ(gun.GetFieldOfViewMultiplierAim(), 0.9f);
        EXPECT_FLOAT_EQ(gun.GetFieldOfViewMultiplierAimWeapon(), 0.7f);
        EXPECT_FLOAT_EQ(gun.GetMouseSensitivityAim(), 0.8f);
    }
}

// The case's script comes before its body in this template, which is the order that used to lose
// the kick; it is given on enable, so the case flies, and a hidden case is thrown again.
TEST_F(GunTest, ACaseIsKickedWhateverItsTemplatesOrderAndComesBackFromThePool) {
    CaseData caseData;
    // Equal bounds pin the force, whose size is 100 (60 and 80 at right angles) however the case
    // is turned.
    caseData.minForce = {60, 80, 0};
    caseData.maxForce = {60, 80, 0};
    caseData.destroyTime = 0.5f;
    caseData.speed = 0;
    eng::Template::Register("Test Shell", [&](GameObject& root) {
        root.AddComponent<Casing>().caseData = &caseData;
        // Without gravity, the speed measured below comes from the kick and not from falling.
        root.AddComponent<eng::Rigidbody>().SetUseGravity(false);
        root.AddComponent<eng::BoxCollider>().SetSize({0.01f, 0.01f, 0.03f});
        eng::CreatePrimitive(eng::PrimitiveType::Cube, eng::Color::white, "Body", &root.transform());
        root.SetLayer(5);  // off the rounds' layer
    });
    Gun& gun = MakeGun();
    gun.casePref = eng::TemplateRef("Test Shell");
    gun.socketEjection = &GameObject::Create("Socket").transform();
    gun.socketEjection->SetPosition({0, 50, 0});
    // The count is static and not tied to this gun, so the test compares against its value
    // beforehand.
    const int before = Casing::PooledCount();
    gun.EjectCasing();
    Step(2);
    ASSERT_EQ(Casing::PooledCount(), before + 1);
    // The force is relative to the case, which starts at a random turn: check its size.
    const Casing* flying = nullptr;
    std::vector<Casing*> cases;
    eng::FindObjectsOfType(cases);
    // The search finds every case there is; the address of this test's own record tells which one
    // was just thrown.
    for (const Casing* c : cases)
        if (c->caseData.get() == &caseData) flying = c;
    ASSERT_NE(flying, nullptr);
    EXPECT_GT(flying->GetComponent<eng::Rigidbody>()->velocity().magnitude(), 1.0f);
    // With the 2 steps before, 32 steps of 0.02 s make 0.64 s, past the destroyTime of 0.5 s.
    Step(30);
    EXPECT_TRUE(flying->IsResting()) << "put away after its time";
    EXPECT_FALSE(flying->GetComponentInChildren<eng::MeshRenderer>()->enabled());
    EXPECT_LT(flying->transform().position().y, -1000) << "out of the way of everything";
    gun.EjectCasing();
    // An unchanged count means that no second case was built; the checks on the same pointer show
    // it is this one that came back.
    EXPECT_EQ(Casing::PooledCount(), before + 1) << "the resting case is reused";
    EXPECT_FALSE(flying->IsResting());
    EXPECT_NEAR(flying->transform().position().y, 50, 0.1f) << "at the socket";
    Step(2);
    EXPECT_GT(flying->GetComponent<eng::Rigidbody>()->velocity().magnitude(), 1.0f) << "and kicked again";
}
