/*
 * Drives the sandbox controller directly and checks its effects on the object pools, the scenes,
 * the preferences, the screen vignette and the loading cover. The fixture builds one controller
 * and one pool component inside a live engine, with lightweight templates that the pool
 * instantiates under several names. The spawning tests select a category and an item, call Spawn,
 * then look into pool->pools to see which body was made, reused or hidden. Undo acts on those same
 * bodies, and its history is kept in pool->placements. Tests that depend on time or scene loads
 * step the engine before checking.
 */
#include <gtest/gtest.h>

#include "engine/render/PostProcessVolume.h"
#include "engine/services/Haptics.h"
#include "engine/services/KeyValueStore.h"
#include "game/ads/AdsEventManager.h"
#include "game/startup/Loader.h"
#include "game/core/PrefInfo.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ObjectorPooling.h"
#include "tests/game/sandbox/SandboxTestKit.h"

using namespace eng;
using Orvan::Kel::FPS::Entity;
using Orvan::Kel::Monet::CharacterData;

namespace {

// The engine lives in a base class, so it exists before the constructor body calls Build.
struct GameControllerTest : ::testing::Test, SandboxFixture {
    CharacterData zombieData = MakeCharacter("Zombie", 100);
    Template zombie{"Zombie", [this](GameObject& root) {
                        auto& entity = root.AddComponent<Entity>();
                        // Zombies point at the fixture's one record and do not own it, so its 100
                        // hp applies to each of them.
                        entity.data = &zombieData;
                        entity.teamName = Orvan::Kel::FPS::TeamName::Enemy;
                        // On death this controller calls the entity's OnDead at once, which is why
                        // tests can expect a killed zombie to be hidden without running a frame.
                        root.AddComponent<RecordingController>();
                    }};
    Template crate{"Crate", [](GameObject&) {}};
    GameController* game = nullptr;
    ObjectorPooling* pool = nullptr;

    GameControllerTest() {
        game = Build("Game", [](GameObject& r) { r.AddComponent<GameController>().botTargetLayer = LayerMask::GetMask({9}); })
                   .GetComponent<GameController>();
        pool = Build("Pools", [this](GameObject& r) {
                   auto& p = r.AddComponent<ObjectorPooling>();
                   // Three names share one template because only the names and their order matter
                   // here: stepping is expected to follow this order, Zombie, Skeleton, Slime.
                   p.temps[TypeObject::Enemies] = {{"Zombie", &zombie}, {"Skeleton", &zombie}, {"Slime", &zombie}};
                   p.temps[TypeObject::Interactions] = {{"Crate", &crate}};
                   p.temps[TypeObject::Builders] = {{"Wall", &crate}};
               }).GetComponent<ObjectorPooling>();
    }
};

TEST_F(GameControllerTest, IncreaseSpawnIndexStepsAndWraps) {
    struct Case {
        TypeObject type;
        const char* current;
        const char* next;
    };
    const Case cases[] = {
        {TypeObject::Enemies, "Zombie", "Skeleton"},
        {TypeObject::Enemies, "Slime", "Zombie"},      // last wraps to first
        {TypeObject::Enemies, "Crate", "Zombie"},      // not in the category: first
        {TypeObject::Nextbots, "Zombie", "Zombie"},    // no templates: unchanged
        {TypeObject::Interactions, "Crate", "Crate"},  // one name wraps onto itself
    };
    for (const Case& c : cases) {
        // Both fields are written directly, so each case starts from its own state and not from
        // what the previous step left.
        game->selectedType = c.type;
        game->currentNameSpawn = c.current;
        game->OnIncreaseSpawnIndex();
        EXPECT_EQ(game->currentNameSpawn, c.next) << c.current;
    }
}

TEST_F(GameControllerTest, SwitchSpawnTypeWrapsFromBuildersToEnemiesAndLogsIt) {
    LogCapture log;
    game->selectedType = TypeObject::Builders;
    game->currentNameSpawn = "Wall";
    game->OnSwitchSpawnType();
    EXPECT_EQ(game->selectedType, TypeObject::Enemies);
    EXPECT_EQ(game->currentNameSpawn, "Zombie");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("switch spawn type"));
    // No Allies templates are registered, so this also shows that the type moves on to a category
    // with nothing to spawn.
    game->OnSwitchSpawnType();
    EXPECT_EQ(game->selectedType, TypeObject::Allies);
}

TEST_F(GameControllerTest, SpawningTwicePlacesTwoAndADeadOneIsReusedAtFullHealth) {
    game->OnSelectedType(TypeObject::Enemies);
    game->OnSelectedItem("Zombie");
    game->Spawn({1, 0, 2});
    game->Spawn({5, 0, 5});
    // Taken by reference, so the size checked after the third Spawn is the pool's current one.
    auto& zombies = pool->pools[TypeObject::Enemies]["Zombie"];
    ASSERT_EQ(zombies.size(), 2u);
    Entity& first = *zombies[0]->GetComponent<Entity>();
    EXPECT_EQ(first.transform().position(), Vector3(1, 0, 2));
    EXPECT_EQ(first.targetLayer, LayerMask::GetMask({9})) << "an Enemy aims at the bot targets";

    // 150 damage against 100 hp kills in one blow, and the reused body must come back with 100,
    // not with what was left.
    first.GetDmg(150, nullptr);
    EXPECT_FALSE(first.gameObject().activeSelf()) << "dead and hidden: back in the pool";
    game->Spawn({8, 0, 8});
    EXPECT_EQ(zombies.size(), 2u);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_EQ(first.currentHp, 100);
    EXPECT_EQ(first.transform().position(), Vector3(8, 0, 8));
}

// The crate template adds no components, so Spawn has to cope with a body that has no Entity to
// set up.
TEST_F(GameControllerTest, PropsAreOnlyMovedAndUnknownItemsSpawnNothing) {
    game->OnSelectedType(TypeObject::Interactions);
    game->OnSelectedItem("Crate");
    game->Spawn({3, 1, 3});
    GameObject& crateInstance = *pool->pools[TypeObject::Interactions]["Crate"][0];
    EXPECT_EQ(crateInstance.transform().position(), Vector3(3, 1, 3));
    game->OnSelectedItem("Object1");
    game->Spawn({0, 0, 0});
    // Uses count because operator[] would itself create the missing entry and hide what Spawn did.
    EXPECT_EQ(pool->pools[TypeObject::Interactions].count("Object1"), 0u);
}

// Undo takes back the newest placement still in the world; what it takes back is idle again
// and the next spawn reuses it.
TEST_F(GameControllerTest, UndoTakesBackTheNewestPlacementsAndTheyGoBackToTheirPool) {
    // Spawn uses the current selection, so category and title are chosen again before each
    // placement.
    const auto place = [this](TypeObject type, const char* title, Vector3 at) {
        game->OnSelectedType(type);
        game->OnSelectedItem(title);
        game->Spawn(at);
    };
    place(TypeObject::Enemies, "Zombie", {1, 0, 0});
    place(TypeObject::Interactions, "Crate", {2, 0, 0});
    place(TypeObject::Enemies, "Zombie", {3, 0, 0});
    GameObject& first = *pool->pools[TypeObject::Enemies]["Zombie"][0];
    GameObject& crateInstance = *pool->pools[TypeObject::Interactions]["Crate"][0];
    GameObject& third = *pool->pools[TypeObject::Enemies]["Zombie"][1];

    // Newest first: the zombie at x = 3 goes, then the crate at x = 2, leaving one undoable
    // placement, the zombie at x = 1.
    EXPECT_TRUE(game->Undo());
    EXPECT_TRUE(game->Undo());
    EXPECT_TRUE(first.activeSelf()) << "the first placement stays";
    EXPECT_FALSE(third.activeSelf());
    EXPECT_FALSE(crateInstance.activeSelf()) << "a prop goes back to its pool too";
    EXPECT_EQ(pool->placements.Undoable(), 1u);

    place(TypeObject::Interactions, "Crate", {4, 0, 0});
    EXPECT_TRUE(crateInstance.activeSelf()) << "the undone crate is placed again";
    EXPECT_EQ(crateInstance.transform().position(), Vector3(4, 0, 0));
    EXPECT_EQ(pool->pools[TypeObject::Interactions]["Crate"].size(), 1u);
}

TEST_F(GameControllerTest, UndoSkipsWhatIsGoneAndDoesNothingAfterClear) {
    game->OnSelectedType(TypeObject::Enemies);
    game->OnSelectedItem("Zombie");
    game->Spawn({1, 0, 0});
    Entity& zombie = *pool->pools[TypeObject::Enemies]["Zombie"][0]->GetComponent<Entity>();
    game->OnSelectedType(TypeObject::Interactions);
    game->OnSelectedItem("Crate");
    game->Spawn({2, 0, 0});
    GameObject& crateInstance = *pool->pools[TypeObject::Interactions]["Crate"][0];

    // The zombie dies and is recycled by a later spawn: that spawn is the newest placement, and
    // once it is undone the zombie's first placement is long gone.
    zombie.GetDmg(500, nullptr);
    game->OnSelectedType(TypeObject::Enemies);
    game->OnSelectedItem("Zombie");
    // The pool's only zombie is dead and hidden, so this reuses its body. The placements are now
    // zombie at 1, crate at 2 and the same zombie at 3.
    game->Spawn({3, 0, 0});
    ASSERT_TRUE(zombie.gameObject().activeSelf());
    EXPECT_TRUE(game->Undo());
    EXPECT_FALSE(zombie.gameObject().activeSelf());
    EXPECT_TRUE(crateInstance.activeSelf());
    EXPECT_TRUE(game->Undo());
    EXPECT_FALSE(crateInstance.activeSelf()) << "the recycled zombie's old placement was skipped";
    // Only the zombie's placement at 1 is left, and that body has since been placed again and
    // hidden, so there is nothing to take back.
    EXPECT_FALSE(game->Undo());

    // A dying bot is on its way out already.
    RecordingController& dying = *pool->pools[TypeObject::Enemies]["Zombie"][0]->GetComponent<RecordingController>();
    // With this off, Dead only counts the death and the body stays active, so Undo must tell a
    // dying bot from a living one by something other than activeSelf.
    dying.hideOnDeath = false;
    game->Spawn({4, 0, 0});
    zombie.GetDmg(500, nullptr);
    EXPECT_FALSE(game->Undo());

    // CLEAR leaves props standing, but nothing placed before it can be undone.
    game->OnSelectedType(TypeObject::Interactions);
    game->OnSelectedItem("Crate");
    game->Spawn({5, 0, 0});
    pool->ClearAll();
    EXPECT_FALSE(game->Undo());
    EXPECT_TRUE(crateInstance.activeSelf());
}

TEST_F(GameControllerTest, UndoReachesBackFiftyPlacements) {
    game->OnSelectedType(TypeObject::Interactions);
    game->OnSelectedItem("Crate");
    // No crate is hidden during the loop, so none is reused and index i in the pool is also the
    // order of placement.
    for (int i = 0; i < 55; ++i) game->Spawn({static_cast<float>(i), 0, 0});
    int undone = 0;
    while (game->Undo()) ++undone;
    EXPECT_EQ(undone, 50);
    const auto& crates = pool->pools[TypeObject::Interactions]["Crate"];
    // 55 placements less 50 undone leaves the five oldest, crates 0 to 4, standing and beyond the
    // reach of Undo.
    for (int i = 0; i < 55; ++i) EXPECT_EQ(crates[i]->activeSelf(), i < 5) << "crate " << i;
}

TEST_F(GameControllerTest, SecondControllerDestroysItselfAndTheFirstSurvivesLoads) {
    Build("Game2", [](GameObject& r) { r.AddComponent<GameController>(); });
    SceneManager::AddScene("Next", [](Scene&) {});
    SceneManager::LoadScene("Next");
    // The checks wait for a frame so that the scene change and the removal of the second
    // controller have taken effect.
    engine.Frame(0.02f);
    EXPECT_EQ(GameController::instance.get(), game);
    EXPECT_EQ(GameObject::Find("Game2"), nullptr);
    EXPECT_NE(GameObject::Find("Game"), nullptr);
}

TEST_F(GameControllerTest, FrameCounterReportsAfterOneSecondAndOffReadsMinusOne) {
    // 49 frames of 0.02 s make 0.98 s, just short of the first report. Two more reach 1.02 s and
    // cross it, and the tolerance of 1.5 leaves room for a frame more or less in the count.
    engine.RunFrames(49, 0.02f);
    EXPECT_EQ(game->fps, 0.0f);
    engine.RunFrames(2, 0.02f);
    EXPECT_NEAR(game->fps, 50.0f, 1.5f);
    game->isShowFps = false;
    engine.Frame(0.02f);
    EXPECT_EQ(game->fps, -1.0f);
}

TEST_F(GameControllerTest, DamageFlashFadesBackAndASecondHitRestartsFromRed) {
    game->DamageSplash();  // no volume yet: nothing
    auto& volume = GameObject::Create("Volume").AddComponent<PostProcessVolume>();
    volume.profile->vignette.color = Color::black;
    SceneManager::AddScene("Play", [](Scene&) { GameObject::Create("Volume").AddComponent<PostProcessVolume>(); });
    // The volume was made after the controller, which needs a frame to pick it up.
    engine.Frame(0.02f);
    ASSERT_EQ(game->postProcessing.get(), &volume);

    game->DamageSplash();
    EXPECT_EQ(volume.profile->vignette.color, game->redColor);
    // Ten frames are 0.2 s, partway through the fade, so the next hit lands on a colour that is
    // neither red nor black.
    engine.RunFrames(10, 0.02f);
    const Color halfway = volume.profile->vignette.color;
    EXPECT_LT(halfway.r, game->redColor.r);
    game->DamageSplash();
    EXPECT_EQ(volume.profile->vignette.color, game->redColor);
    // The restarted fade must be all but finished within 25 frames, or 0.5 s.
    engine.RunFrames(25, 0.02f);
    EXPECT_NEAR(volume.profile->vignette.color.r, 0.0f, 0.05f);

    // The controller outlives the scene; the next scene's volume takes over.
    SceneManager::LoadScene("Play");
    // From here the test goes through game->postProcessing, because the local volume belonged to
    // the scene just replaced.
    engine.Frame(0.02f);
    ASSERT_NE(game->postProcessing.get(), nullptr);
    game->DamageSplash();
    EXPECT_EQ(game->postProcessing->profile->vignette.color, game->redColor);
}

TEST_F(GameControllerTest, VibratesOnlyWhenTheSettingIsOn) {
    PlayerPrefs::Open(::testing::TempDir() + "/sandbox-prefs");
    // Preferences are kept in a file that an earlier run may have filled, and the default can only
    // be seen when the setting is absent.
    PlayerPrefs::DeleteAll();
    // The count is static and carries over between tests in the same process.
    Haptics::ResetCount();
    game->OnVibration();
    EXPECT_EQ(Haptics::vibrationCount(), 1) << "on by default";
    PrefInfo::SetOn(PrefInfo::VIBRATION, false);
    game->OnVibration();
    EXPECT_EQ(Haptics::vibrationCount(), 1);
}

TEST_F(GameControllerTest, AppOpenAdRaisesAndDropsTheLoadingCover) {
    AdsEventManager::NotifyEventAppOpenAdReadyToShow();  // no overlay: nothing to do
    GameObject& cover = Build("Loader", [](GameObject& r) { r.AddComponent<Loader>(); });
    // Hidden first, so that raising it is visible, and so that the controller is shown to reach a
    // cover that is inactive.
    cover.SetActive(false);
    AdsEventManager::NotifyEventAppOpenAdReadyToShow();
    EXPECT_TRUE(cover.activeSelf());
    AdsEventManager::NotifyEventAppOpenAdClosed();
    EXPECT_FALSE(cover.activeSelf());
}

TEST_F(GameControllerTest, SceneSteppingWrapsBothWays) {
    SceneManager::AddScene("A", [](Scene&) {});
    SceneManager::AddScene("B", [](Scene&) {});
    // The index follows the order of registration, A at 0 and B at 1, so stepping forward from 1
    // wraps to 0 and stepping back from 0 wraps to 1.
    game->currentSceneIndex = 1;
    game->NextScene();
    engine.Frame(0.02f);
    EXPECT_EQ(game->currentSceneIndex, 0);
    game->PreviousScene();
    engine.Frame(0.02f);
    EXPECT_EQ(game->currentSceneIndex, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
}

}  // namespace
