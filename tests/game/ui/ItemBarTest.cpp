/*
 * Exercises the sandbox item bar in a scene assembled in code, then checks panel visibility and
 * the button press animation on their own. Selecting a tab or an item makes the bar write the
 * category and name into the GameController, whose Spawn then takes an object from the pools.
 * Locked items first go through the ad manager, and the recorded ads let a test end one with or
 * without a reward. The scene keeps addresses of the fixture's records, so unlocks and spawns are
 * checked against those same objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/services/KeyValueStore.h"
#include "engine/services/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsPosition.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ObjectorPooling.h"
#include "game/ui/ButtonScaleAnimation.h"
#include "game/ui/ItemInventoryUI.h"
#include "tests/game/sandbox/SandboxTestKit.h"
#include "tests/support/RecordedAdNetwork.h"

using namespace eng;
using namespace Orvan::Kel::UI;
using Orvan::Kel::FPS::Entity;
using Orvan::Kel::Monet::CharacterData;
using Orvan::Kel::Monet::ItemData;

namespace {

struct ItemBarTest : ::testing::Test, RecordedAdNetwork, SandboxFixture {
    // Enemies: two locked, then two open; Allies: one; Nextbots: five; Builders: all locked.
    std::vector<CharacterData> characters;
    ItemData wall;
    // The badge is a child object, so it can be switched on and off without hiding the button
    // itself.
    Template itemButton{"Item", [](GameObject& root) {
                            root.AddComponent<Image>();
                            root.AddComponent<Button>();
                            auto& item = root.AddComponent<UIItem>();
                            item.icon = &root.AddComponent<Image>();
                            item.adsIcon = &GameObject::Create("Ads", &root.transform());
                        }};
    // Serves both the Zombie and the Goblin pool. Its Entity starts without data, so a record
    // found there later must have come from a spawn.
    Template zombie{"Zombie", [](GameObject& root) {
                        root.AddComponent<Entity>();
                        root.AddComponent<RecordingController>();
                    }};
    GameController* game = nullptr;
    ItemInventoryUI* bar = nullptr;
    // Indexed by TypeObject value: 0 Enemies, 1 Allies, 2 Nextbots, 3 Interactions, 4 Builders.
    std::vector<ItemInventoryTypeUI*> tabs;

    ItemBarTest() {
        PlayerPrefs::DeleteAll();  // the bar opens on the tab and item stored last
        engine.AddSystem<TweenSystem>();
        characters.reserve(10);
        for (const char* title : {"Brute", "Robot", "Zombie", "Goblin", "Soldier", "G1", "G2", "G3", "G4", "G5"})
            characters.push_back(MakeCharacter(title, 100));
        characters[0].isLock = characters[1].isLock = true;
        wall.title = "Wall";
        wall.isLock = true;

        // Built before the bar, whose first frame writes the initial category and item into it.
        game = Build("Game", [](GameObject& r) { r.AddComponent<GameController>(); }).GetComponent<GameController>();
        auto& catalogue = game->itemDatas;
        // The catalogue keeps addresses into characters, so from here on the vector must not grow
        // past its reserved ten entries. Sharing the records is also what lets a test see an
        // unlock in characters itself.
        for (int i = 0; i < 4; ++i) catalogue[TypeObject::Enemies].emplace_back(&characters[i]);
        catalogue[TypeObject::Allies].emplace_back(&characters[4]);
        for (int i = 5; i < 10; ++i) catalogue[TypeObject::Nextbots].emplace_back(&characters[i]);
        catalogue[TypeObject::Builders].emplace_back(&wall);

        Build("Pools", [this](GameObject& r) {
            // Zombie and Goblin are the names with a template here, so the spawn tests keep to
            // these two.
            r.AddComponent<ObjectorPooling>().temps[TypeObject::Enemies] = {{"Zombie", &zombie}, {"Goblin", &zombie}};
        });
        bar = Build("Bar", [this](GameObject& r) {
                  auto& panel = r.AddComponent<ItemInventoryUI>();
                  panel.itemUITemp = &itemButton;
                  panel.itemsHolder = &GameObject::Create("Items", &r.transform()).transform();
                  // Makes one tab for each category, including Interactions, which has no entry in
                  // the catalogue.
                  for (int t = 0; t < TYPE_OBJECT_COUNT; ++t) {
                      GameObject& tab = GameObject::Create("Tab", &r.transform());
                      tab.AddComponent<Button>();
                      auto& typeUI = tab.AddComponent<ItemInventoryTypeUI>();
                      typeUI.type = static_cast<TypeObject>(t);
                      tabs.push_back(&typeUI);
                  }
                  panel.currentTypeUI = tabs[0];
              }).GetComponent<ItemInventoryUI>();
        engine.Frame(0.02f);  // the bar's first frame picks its initial tab
    }

    std::vector<UIItem*> Shown() const {
        std::vector<UIItem*> shown;
        // The bar hides surplus buttons instead of removing them, so the active ones are picked
        // out. They keep the catalogue's order, which lets tests address items by index.
        for (const auto& item : bar->items)
            if (item->gameObject().activeSelf()) shown.push_back(item.get());
        return shown;
    }

    // The ad manager of a fresh process, with a rewarded ad loaded.
    AdsManager& StartAds() {
        AdsManager& manager = AdsManager::Instance();
        // Allows at most 200 frames of 0.05 s, or 10 s of game time, for the ad to load.
        for (int frame = 0; frame < 200 && !manager.IsRewardedReady(); ++frame) engine.Frame(0.05f);
        EXPECT_TRUE(manager.IsRewardedReady());
        return manager;
    }
};

TEST_F(ItemBarTest, OpensOnTheFirstUnlockedItemWithBadgesOnLockedOnes) {
    const std::vector<UIItem*> shown = Shown();
    ASSERT_EQ(shown.size(), 4u);
    // Brute and Robot come first and are locked, so index 2, the Zombie, is the first open item.
    EXPECT_EQ(bar->CurrentItemUI(), shown[2]);
    EXPECT_EQ(game->selectedType, TypeObject::Enemies);
    EXPECT_EQ(game->currentNameSpawn, "Zombie");
    EXPECT_TRUE(shown[0]->adsIcon->activeSelf());
    EXPECT_TRUE(shown[1]->adsIcon->activeSelf());
    EXPECT_FALSE(shown[2]->adsIcon->activeSelf());
}

TEST_F(ItemBarTest, TabsReuseButtonsAndGrowOnlyForLongerCategories) {
    tabs[1]->GetComponent<Button>()->Click();
    // The four buttons made for Enemies remain: Allies uses one of them and the other three are
    // hidden.
    EXPECT_EQ(bar->items.size(), 4u);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(game->selectedType, TypeObject::Allies);
    EXPECT_EQ(game->currentNameSpawn, "Soldier");

    tabs[2]->OnSelected();
    EXPECT_EQ(bar->items.size(), 5u) << "five next bots: one button more";
    EXPECT_EQ(game->currentNameSpawn, "G1");

    tabs[3]->OnSelected();
    EXPECT_TRUE(Shown().empty()) << "a category absent from the catalogue shows nothing";
    EXPECT_EQ(game->selectedType, TypeObject::Interactions);
    EXPECT_EQ(game->currentNameSpawn, "G1") << "and leaves the chosen item";

    tabs[4]->OnSelected();
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(bar->CurrentItemUI(), nullptr) << "all locked: nothing chosen";
    // G1 was chosen two tabs earlier. The name changes only when an item is chosen, and neither
    // the empty tab nor the locked one chose any.
    EXPECT_EQ(game->currentNameSpawn, "G1");
}

TEST_F(ItemBarTest, CompletedRewardedAdUnlocksTheItemAndAnUnfinishedOneLeavesItLocked) {
    AdsManager& manager = StartAds();
    UIItem& robot = *Shown()[1];
    // A placement left over from another screen, to show that choosing a locked item overwrites
    // it.
    AdsPosition::positionRewarded = "End";

    robot.GetComponent<Button>()->Click();
    engine.Frame(0.05f);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(AdsPosition::positionRewarded, "") << "the bar's placement";
    presenter.shown[0].closed(false);
    // Ten frames make 0.5 s, twice the quarter second a reward takes, so one granted by mistake
    // would have arrived by now.
    engine.RunFrames(10, 0.05f);
    EXPECT_TRUE(characters[1].isLock);
    EXPECT_TRUE(robot.adsIcon->activeSelf());
    EXPECT_EQ(game->currentNameSpawn, "Zombie");

    // The first ad has been used up, so another must load before the second try.
    for (int frame = 0; frame < 200 && !manager.IsRewardedReady(); ++frame) engine.Frame(0.05f);
    robot.OnSelected();
    engine.Frame(0.05f);
    ASSERT_EQ(presenter.shown.size(), 2u);
    presenter.shown[1].closed(true);
    EXPECT_TRUE(characters[1].isLock) << "the reward comes a quarter second after the ad";
    // Four frames make 0.2 s, short of the 0.25 s delay; the two frames after the next check bring
    // it to 0.3 s.
    engine.RunFrames(4, 0.05f);
    EXPECT_TRUE(characters[1].isLock);
    engine.RunFrames(2, 0.05f);
    EXPECT_FALSE(characters[1].isLock) << "unlocked in the shared record";
    EXPECT_FALSE(robot.adsIcon->activeSelf());
    EXPECT_EQ(bar->CurrentItemUI(), &robot);
    EXPECT_EQ(game->currentNameSpawn, "Robot");
}

TEST_F(ItemBarTest, LockedItemWithoutAnAdStaysLocked) {
    // StartAds is not called in this case, so no rewarded ad is ready when the locked Brute is
    // chosen.
    Shown()[0]->OnSelected();
    EXPECT_TRUE(characters[0].isLock);
    EXPECT_EQ(game->currentNameSpawn, "Zombie");
}

TEST_F(ItemBarTest, SpawnGivesTheEntityTheChosenItemsRecord) {
    Shown()[3]->OnSelected();  // Goblin
    game->Spawn({2, 0, 2});
    GameObject& spawned = *ObjectorPooling::instance->pools[TypeObject::Enemies]["Goblin"][0];
    // Compares addresses: the entity must point at the catalogue's own record, not at a copy with
    // equal values.
    EXPECT_EQ(spawned.GetComponent<Entity>()->data, &characters[3]);
}

TEST_F(ItemBarTest, WithNoItemChosenASpawnKeepsTheEntitysData) {
    auto& enemies = ObjectorPooling::instance->pools[TypeObject::Enemies];
    Shown()[3]->OnSelected();  // Goblin
    tabs[4]->OnSelected();     // every builder locked: the bar shows no item
    // Switching to Builders cleared the bar's item but left the name at Goblin. Setting the type
    // back by hand lets Spawn find the Goblin pool while no item is chosen.
    game->selectedType = TypeObject::Enemies;
    game->Spawn({2, 0, 2});
    EXPECT_EQ(enemies["Goblin"][0]->GetComponent<Entity>()->data, nullptr);

    tabs[0]->OnSelected();  // Zombie, then the bar goes with its scene
    Destroy(&bar->gameObject());
    // The frame lets the destruction take effect. The controller still has Zombie as its name, so
    // Spawn must work without a bar to ask for the record.
    engine.Frame(0.02f);
    game->Spawn({2, 0, 2});
    EXPECT_EQ(enemies["Zombie"][0]->GetComponent<Entity>()->data, nullptr);
}

TEST(UIBaseTest, HideOnAwakeHidesOnceAndAShownPanelStaysShown) {
    Engine engine;
    int hides = 0;
    // The handler is added while the panel is being built, so the hide done during its set-up is
    // counted.
    GameObject& hidden = Build("Panel", [&](GameObject& r) {
        auto& panel = r.AddComponent<UIBase>();
        panel.hideOnAwake = true;
        panel.onHide.Add([&] { ++hides; });
    });
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_EQ(hides, 1);

    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    GameObject& early = Build("Early", [&](GameObject& r) { r.AddComponent<UIBase>().hideOnAwake = true; });
    early.transform().SetParent(&parent.transform());
    // Shown under an inactive parent, the panel has its own flag set before it can be active in
    // the scene. Activating the parent must then not apply hideOnAwake over it.
    early.GetComponent<UIBase>()->Show();
    parent.SetActive(true);  // first activation: the set-up finds it already shown
    EXPECT_TRUE(early.activeSelf());
    parent.SetActive(false);
    EXPECT_TRUE(early.GetComponent<UIBase>()->IsVisible()) << "its own flag, whatever the parent";
}

TEST(ButtonScaleAnimationTest, ReleaseHalfWaySpringsBackInHalfTheTime) {
    Engine engine;
    engine.AddSystem<TweenSystem>();
    GameObject& object = Build("Button", [](GameObject& r) {
        auto& anim = r.AddComponent<ButtonScaleAnimation>();
        anim.targetScale = {0.8f, 0.8f};
        anim.scaleDuration = 0.2f;
    });
    auto& anim = *object.GetComponent<ButtonScaleAnimation>();
    // From 0.9 back to 1 is half of the full way from 0.8, so the release takes 0.2 * 0.1 / 0.2 =
    // 0.1 s. Six frames cover that, while a full 0.2 s animation would still be short of 1.
    object.transform().SetLocalScale({0.9f, 0.9f, 1});  // half-way down
    anim.OnRelease();
    engine.RunFrames(6, 0.02f);  // 0.12 s: past half of 0.2 s
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.0f);
    anim.OnPress();
    // One frame is a tenth of the 0.2 s press, so the scale must have left 1 without having
    // reached 0.8; a jump straight to the target would fail.
    engine.Frame(0.02f);
    EXPECT_LT(object.transform().localScale().x, 1.0f);
    EXPECT_GT(object.transform().localScale().x, 0.8f);
}

}  // namespace
