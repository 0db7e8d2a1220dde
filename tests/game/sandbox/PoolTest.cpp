/*
 * Checks how three pools hand out objects: sandbox objects by category and name, projectiles and
 * effects by number. They share one pattern, which is to return an idle object from the matching
 * list or else make one more and keep it. What counts as idle differs: an inactive object for the
 * first two, IsUsing returning false for effects. So does the moment a list appears: on the first
 * request for sandbox objects, at start-up with three objects each for projectiles, and at
 * start-up by template count for effects. The tests read the pools' lists directly and so rely on
 * objects being kept in the order they were made.
 */
#include <gtest/gtest.h>

#include "game/sandbox/EffectPooling.h"
#include "game/sandbox/ObjectorPooling.h"
#include "game/sandbox/ProjectilePooling.h"
#include "tests/game/sandbox/SandboxTestKit.h"

using namespace eng;
using Orvan::Kel::FPS::Entity;

namespace {

// Stand-ins for the weapons' projectile and the effects' effect: the pools only read what the
// real ones share (the object's activity, IsUsing).
class FakeProjectile : public Component {};

class FakeEffect : public Component {
public:
    bool playing = false;
    bool isUsingImmediately = false;
    // In use means playing and not marked immediate. An effect with isUsingImmediately set
    // therefore counts as free even while it plays.
    bool IsUsing() const { return !isUsingImmediately && playing; }
};

struct PoolTest : ::testing::Test, SandboxFixture {
    Template zombie{"Zombie", [](GameObject& root) { root.AddComponent<Entity>(); }};
    Template skeleton{"Skeleton", [](GameObject& root) { root.AddComponent<Entity>(); }};
    Template crate{"Crate", [](GameObject&) {}};
    Template bullet{"Bullet", [](GameObject& root) { root.AddComponent<FakeProjectile>(); }};
    Template spark{"Spark", [](GameObject& root) { root.AddComponent<FakeEffect>(); }};
    Template blast{"Blast", [](GameObject& root) { root.AddComponent<FakeEffect>().isUsingImmediately = true; }};

    // Each test that needs this pool calls for it, so the projectile and effect tests run without
    // one. Allies and Builders get no templates here. The engine owns the object, and the
    // reference holds until that object is destroyed.
    ObjectorPooling& MakeObjectPool() {
        return *Build("Pools", [this](GameObject& root) {
                    auto& pool = root.AddComponent<ObjectorPooling>();
                    pool.temps[TypeObject::Enemies] = {{"Zombie", &zombie}, {"Skeleton", &skeleton}};
                    pool.temps[TypeObject::Interactions] = {{"Crate", &crate}};
                }).GetComponent<ObjectorPooling>();
    }
};

TEST_F(PoolTest, SandboxObjectsAreReusedOnceHiddenAndGrowWhileBusy) {
    ObjectorPooling& pool = MakeObjectPool();
    GameObject* first = pool.Get(TypeObject::Enemies, "Zombie");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->transform().parent()->gameObject(), &pool.gameObject()) << "holder defaults to the pool";
    GameObject* second = pool.Get(TypeObject::Enemies, "Zombie");
    EXPECT_NE(second, first) << "the first is still active";

    // Both are hidden before the next request, so two idle objects compete and the result shows
    // which the pool prefers.
    first->GetComponent<Entity>()->Hide();
    second->GetComponent<Entity>()->Hide();
    EXPECT_EQ(pool.Get(TypeObject::Enemies, "Zombie"), first) << "oldest idle first";
    // Three requests, two objects: the last one was served from the list.
    EXPECT_EQ(pool.pools[TypeObject::Enemies]["Zombie"].size(), 2u);
}

TEST_F(PoolTest, CategoryMapAndItemListsAreCreatedOnFirstRequest) {
    ObjectorPooling& pool = MakeObjectPool();
    // Wiring templates makes no lists; they appear with the first successful request.
    EXPECT_TRUE(pool.pools.empty());
    pool.Get(TypeObject::Enemies, "Zombie");
    ASSERT_EQ(pool.pools.size(), 1u);
    EXPECT_EQ(pool.pools[TypeObject::Enemies].size(), 1u);
    pool.Get(TypeObject::Enemies, "Skeleton");
    // Skeleton adds a second list inside the Enemies category, not a second category.
    EXPECT_EQ(pool.pools.size(), 1u);
    EXPECT_EQ(pool.pools[TypeObject::Enemies].size(), 2u);
}

TEST_F(PoolTest, UnknownItemCreatesNothing) {
    ObjectorPooling& pool = MakeObjectPool();
    EXPECT_EQ(pool.Get(TypeObject::Enemies, "Dragon"), nullptr);
    // The name exists, but under another category, and Builders has no templates at all.
    EXPECT_EQ(pool.Get(TypeObject::Builders, "Zombie"), nullptr);
    // A failed request must not leave an empty category behind, nor a stray child under the pool.
    EXPECT_TRUE(pool.pools.empty());
    EXPECT_EQ(pool.transform().childCount(), 0);
}

TEST_F(PoolTest, TwoItemsWithOneTitleShareTheFirstTemplateAndOneList) {
    ObjectorPooling& pool = MakeObjectPool();
    // The crate comes first and has no Entity, so a missing Entity shows which of the two
    // templates was used.
    pool.temps[TypeObject::Allies] = {{"Twin", &crate}, {"Twin", &zombie}};
    GameObject* first = pool.Get(TypeObject::Allies, "Twin");
    GameObject* second = pool.Get(TypeObject::Allies, "Twin");
    EXPECT_EQ(first->GetComponent<Entity>(), nullptr) << "the first template wins";
    EXPECT_EQ(second->GetComponent<Entity>(), nullptr);
    // This counts titles, not objects: both objects sit in the single list named Twin.
    EXPECT_EQ(pool.pools[TypeObject::Allies].size(), 1u);
}

TEST_F(PoolTest, ClearAllHidesEntitiesOnlyAndToleratesAnEmptyPool) {
    ObjectorPooling& pool = MakeObjectPool();
    // Nothing has been requested yet, so there are no lists to walk, and the call must simply
    // return.
    pool.ClearAll();
    GameObject* zombieInstance = pool.Get(TypeObject::Enemies, "Zombie");
    GameObject* crateInstance = pool.Get(TypeObject::Interactions, "Crate");
    pool.ClearAll();
    EXPECT_FALSE(zombieInstance->activeSelf());
    EXPECT_TRUE(crateInstance->activeSelf()) << "a prop has no entity and stays";
    // Hiding is all a clear does to a zombie. It stays in its list and is the next one handed out.
    EXPECT_EQ(pool.Get(TypeObject::Enemies, "Zombie"), zombieInstance);
}

TEST_F(PoolTest, SecondObjectPoolDestroysItselfAndAGoneOneCountsAsAbsent) {
    ObjectorPooling& pool = MakeObjectPool();
    // The newcomer gives way to the pool already registered, so this reference must not be used
    // once the frame below has run.
    GameObject& second = Build("Pools2", [](GameObject& root) { root.AddComponent<ObjectorPooling>(); });
    engine.Frame(0.02f);
    EXPECT_EQ(ObjectorPooling::instance.get(), &pool);
    EXPECT_EQ(GameObject::Find("Pools2"), nullptr);
    (void)second;
    Destroy(&pool.gameObject());
    engine.Frame(0.02f);
    // The instance handle reads as empty once its object is gone, so callers can test it instead
    // of holding a dangling pointer.
    EXPECT_FALSE(ObjectorPooling::instance);
}

TEST_F(PoolTest, ProjectilesArePrewarmedThreePerTemplateAndGrowByOne) {
    // Lists belong to template numbers, not to templates: the same bullet under 0 and 1 gets two
    // separate lists of three.
    GameObject& root = Build("Projectiles", [this](GameObject& r) { r.AddComponent<ProjectilePooling>().temps = {&bullet, &bullet}; });
    auto& pool = *root.GetComponent<ProjectilePooling>();
    ASSERT_EQ(pool.pools[0].size(), 3u);
    EXPECT_EQ(pool.pools[1].size(), 3u);
    EXPECT_FALSE(pool.pools[0][0]->activeSelf()) << "prewarmed projectiles wait inactive";

    FakeProjectile* flying[4];
    for (auto*& p : flying) {
        p = pool.Get<FakeProjectile>(0);
        ASSERT_NE(p, nullptr);
        // Get returns the projectile still inactive and the caller activates it. Without this line
        // it would stay idle and the next request could return it again.
        p->gameObject().SetActive(true);
    }
    EXPECT_EQ(pool.pools[0].size(), 4u) << "all three in flight: a fourth is made and kept";
    // Freeing the second of four leaves exactly one idle, so the request below has a single right
    // answer.
    flying[1]->gameObject().SetActive(false);
    EXPECT_EQ(pool.Get<FakeProjectile>(0), flying[1]);
    EXPECT_EQ(pool.Get<FakeProjectile>(7), nullptr) << "no template: nothing made";
    EXPECT_EQ(pool.pools.count(7), 0u);
}

TEST_F(PoolTest, ProjectileNumberWithoutAListGetsOneOnFirstRequest) {
    // Number 0 has a null template and is skipped at start-up, so it gets no list while number 1
    // does.
    GameObject& root = Build("Projectiles", [this](GameObject& r) { r.AddComponent<ProjectilePooling>().temps = {nullptr, &bullet}; });
    auto& pool = *root.GetComponent<ProjectilePooling>();
    EXPECT_EQ(pool.pools.count(0), 0u);
    // Removing the list imitates a number that was not prepared at start-up. The request then
    // makes one object, not the usual three.
    pool.pools.erase(1);
    EXPECT_NE(pool.Get<FakeProjectile>(1), nullptr);
    EXPECT_EQ(pool.pools[1].size(), 1u);
}

TEST_F(PoolTest, EffectsAreNamedByTheirPlaceAndReusedWhenNotInUse) {
    // Three templates prepare lists 0, 1 and 2, whatever their numbers are. Number 2 thus has a
    // list but no template, and number 5 a template but no list.
    GameObject& root = Build("Effects", [this](GameObject& r) { r.AddComponent<EffectPooling>().temps = {{0, &spark}, {1, &blast}, {5, &spark}}; });
    auto& pool = *root.GetComponent<EffectPooling>();
    EXPECT_EQ(pool.pools.size(), 3u) << "lists for numbers 0 to template count - 1";

    FakeEffect* first = pool.Get<FakeEffect>(0);
    EXPECT_EQ(first->gameObject().name, "Spark0");
    // Playing is what makes the first effect busy, so the next request has to make a second one,
    // named for place 1.
    first->playing = true;
    FakeEffect* second = pool.Get<FakeEffect>(0);
    EXPECT_EQ(second->gameObject().name, "Spark1");
    // The object itself is left active here; for effects the end of playing is enough to free
    // them.
    first->playing = false;
    EXPECT_EQ(pool.Get<FakeEffect>(0), first) << "reused once its particles end, active or not";

    FakeEffect* outside = pool.Get<FakeEffect>(5);
    EXPECT_EQ(outside->gameObject().name, "Spark") << "a list made on request keeps the first name";
    outside->playing = true;
    // The list for 5 now holds one effect, so the next takes place 1. Its name matches one in list
    // 0, so names are not unique across the pool.
    EXPECT_EQ(pool.Get<FakeEffect>(5)->gameObject().name, "Spark1");

    FakeEffect* immediate = pool.Get<FakeEffect>(1);
    immediate->playing = true;
    EXPECT_EQ(pool.Get<FakeEffect>(1), immediate) << "reusable at once even while playing";
    EXPECT_EQ(pool.Get<FakeEffect>(9), nullptr);
}

// The opposite of the sandbox object pool, where the first one stays: here the newest pool becomes
// the instance.
TEST_F(PoolTest, LaterEffectPoolTakesOver) {
    Build("Effects", [](GameObject& r) { r.AddComponent<EffectPooling>(); });
    GameObject& later = Build("Effects2", [](GameObject& r) { r.AddComponent<EffectPooling>(); });
    EXPECT_EQ(EffectPooling::instance.get(), later.GetComponent<EffectPooling>());
}

}  // namespace
