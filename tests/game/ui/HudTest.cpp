/*
 * Checks how the HUD switches control layouts, banner placeholders, the item bar and the help
 * panel, using hand-built objects instead of a loaded map. The fixture builds the input manager
 * first because the HUD is given a pointer to it, then wires up the HUD and runs one frame. Tests
 * call the HUD or send an ad event, and read the result from which objects are active.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/ads/AdsEventManager.h"
#include "game/player/UIInputManager.h"
#include "game/sandbox/ObjectorPooling.h"
#include "game/ui/ItemInventoryUI.h"
#include "game/ui/UIPlay.h"
#include "tests/game/sandbox/SandboxTestKit.h"

using namespace eng;
using namespace Orvan::Kel::UI;
using Orvan::Kel::FPS::InteractableName;
using Orvan::Kel::FPS::UIInputManager;

namespace {

GameObject& Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

struct HudTest : ::testing::Test, SandboxFixture {
    UIPlay* hud = nullptr;
    UIInputManager* inputs = nullptr;

    HudTest() {
        inputs = Build("Controls", [](GameObject& r) {
                     auto& manager = r.AddComponent<UIInputManager>();
                     // None gets a layout as well, so leaving a vehicle has something to switch
                     // to.
                     for (auto name : {InteractableName::None, InteractableName::Car, InteractableName::Tank,
                                       InteractableName::Helicopter, InteractableName::JetFighter})
                         manager.inputs[name] = &Child(r, "Layout");
                 }).GetComponent<UIInputManager>();
        hud = Build("HUD", [this](GameObject& r) {
                  auto& h = r.AddComponent<UIPlay>();
                  // Keeps the timed gun offers out of these tests.
                  h.isShowAds = false;
                  h.uiInputManager = inputs;
                  h.normalControl = &Child(r, "On foot");
                  h.vehicleControl = &Child(r, "In vehicle");
                  h.helpUI = &Child(r, "Help");
                  h.bannerObjects = {&Child(r, "Room"), &Child(r, "Room")};
                  h.bannerObject = &Child(r, "Extra room");
                  h.inventoryUI = Child(r, "Bar").AddComponent<ItemInventoryUI>();
                  h.inventoryUI->hideOnAwake = true;
              }).GetComponent<UIPlay>();
        engine.Frame(0.02f);
    }

    bool LayoutShown(InteractableName name) const { return inputs->inputs.at(name)->activeSelf(); }
};

TEST_F(HudTest, ChangeUiShowsExactlyTheLayoutOfTheInteractable) {
    // None comes last, so the loop also covers going back from a vehicle. Each of the five changes
    // checks all five layouts, which catches an old one left on as well as a new one not shown.
    for (auto name : {InteractableName::Car, InteractableName::Tank, InteractableName::Helicopter,
                      InteractableName::JetFighter, InteractableName::None}) {
        hud->ChangeUI(static_cast<int>(name));
        for (const auto& [other, layout] : inputs->inputs)
            EXPECT_EQ(layout->activeSelf(), other == name) << static_cast<int>(name) << " " << static_cast<int>(other);
    }
    hud->VehicleControl();
    EXPECT_FALSE(hud->normalControl->activeSelf());
    EXPECT_TRUE(hud->vehicleControl->activeSelf());
    hud->NormalControl();
    EXPECT_TRUE(hud->normalControl->activeSelf());
    EXPECT_FALSE(hud->vehicleControl->activeSelf());
}

TEST_F(HudTest, BannerPlaceholdersFollowTheAdLayer) {
    // The change is sent through the ad layer's event and not to the HUD itself, so this also
    // proves that the HUD has subscribed.
    AdsEventManager::NotifyEventBannerVisibilityChanged(true);
    for (const auto& room : hud->bannerObjects) EXPECT_TRUE(room->activeSelf());
    AdsEventManager::NotifyEventBannerVisibilityChanged(false);
    for (const auto& room : hud->bannerObjects) EXPECT_FALSE(room->activeSelf());
    // This object is separate from the bannerObjects list and has to be off as well once the
    // banner is gone.
    EXPECT_FALSE(hud->bannerObject->activeSelf());

    Destroy(&hud->gameObject());
    // Gives the destruction a frame to take effect before the event is raised again.
    engine.Frame(0.02f);
    AdsEventManager::NotifyEventBannerVisibilityChanged(true);  // a HUD gone with its scene hears nothing
    // An empty listener list proves that the HUD took itself off the static event; a leftover
    // entry would call into a destroyed object.
    EXPECT_TRUE(AdsEventManager::OnBannerVisibilityChanged.empty());
}

TEST_F(HudTest, ItemBarAndHelpOpenFromTheHud) {
    // Hidden from the start because the fixture sets hideOnAwake on the bar.
    EXPECT_FALSE(hud->inventoryUI->IsVisible());
    hud->ShowInventory();
    EXPECT_TRUE(hud->inventoryUI->IsVisible());
    hud->ShowHelp();
    EXPECT_TRUE(hud->helpUI->activeSelf());
    hud->HideHelp();
    EXPECT_FALSE(hud->helpUI->activeSelf());
}

}  // namespace
