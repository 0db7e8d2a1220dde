/*
 * Checks that clicking a button with a UIButtonSound plays one clip at half volume, and that
 * switching sound off leaves nothing playing.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/ui/UIButtonSound.h"
#include "tests/game/audio/AudioFixture.h"

namespace {

struct ButtonSoundTest : AudioFixture, ::testing::Test {};

}  // namespace

TEST_F(ButtonSoundTest, AClickedButtonClicksAtHalfVolumeUnlessEffectsAreOff) {
    AddManager();
    eng::GameObject& object = eng::GameObject::Create("Tab");
    auto& button = object.AddComponent<eng::Button>();
    object.AddComponent<Orvan::Kel::UI::UIButtonSound>();
    Advance(STEP);
    button.onClick.Invoke();
    ASSERT_EQ(ClipsOn("SFX"), std::vector<std::string>{"sfx_ui_click"});
    EXPECT_FLOAT_EQ(On("SFX")[0].volumeScale, 0.5f);
    SoundManager::SetSoundOn(false);
    button.onClick.Invoke();
    // Empty means the first click's clip is gone as well, not just that the second click added
    // none.
    EXPECT_TRUE(On("SFX").empty());
}
