/*
 * Plays the home, map selection, settings and rating screens through their methods and card
 * buttons, then checks what is visible, what is stored and which scenes were loaded. The screens
 * are built in code with just the parts the tests read, and simulated time moves forward as the
 * tests run engine frames of STEP seconds. Preferences and the sound flags are static, so the base
 * fixture resets them around each test. The two fixtures with game logic build the GameController
 * before the screens, then run one frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/catalogue/GameConfig.h"
#include "game/core/PrefInfo.h"
#include "game/sandbox/GameController.h"
#include "game/ui/UIHome.h"
#include "game/ui/UIPlay.h"
#include "game/ui/UIRate.h"
#include "game/ui/UISelectMap.h"
#include "game/ui/UISetting.h"
#include "tests/game/sandbox/SandboxTestKit.h"

using namespace eng;
using namespace Orvan::Kel::UI;
using Orvan::Kel::Monet::GameConfig;
using Orvan::Kel::Monet::MapData;

namespace fs = std::filesystem;

namespace {

// Seconds per frame, used both to advance the engine and to turn a wait into a frame count: one
// second is 20 frames.
constexpr float STEP = 0.05f;

GameObject& Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

struct ScreensTest : ::testing::Test, SandboxFixture {
    // The process id keeps test processes that run side by side out of each other's settings.
    fs::path settingsDir = fs::temp_directory_path() / ("kel-screens-" + std::to_string(::getpid()));

    // The directory is wiped before the store opens on it, so files left by a run that never
    // reached its destructor can't leak in. The sound flags are static and would otherwise carry
    // over from an earlier test.
    ScreensTest() {
        fs::remove_all(settingsDir);
        PlayerPrefs::Open(settingsDir);
        SoundManager::isSFXEnabled = SoundManager::isMusicEnabled = true;
    }
    ~ScreensTest() override {
        // The static store outlives this fixture, so a new one takes its place before the
        // directory it was opened on is deleted.
        PlayerPrefs::store() = KeyValueStore();
        fs::remove_all(settingsDir);
    }

    // A null reference counts as not shown instead of being dereferenced.
    static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
};

// --- Home and map selection ---

struct MapSelectionTest : ScreensTest {
    // The config holds pointers to these two, so they are declared before it and are destroyed
    // after it.
    MapData playground, harbor;
    GameConfig config;
    // Scene names in load order, written by the scene callbacks; empty means no map was opened.
    std::vector<std::string> loaded;
    // Runs for each card made from the template. The Image has to be added before the item looks
    // it up for its background.
    Template card{"Card", [](GameObject& root) {
                      root.AddComponent<Image>();
                      root.AddComponent<Button>();
                      auto& item = root.AddComponent<UIMapItem>();
                      item.bg = root.GetComponent<Image>();
                      item.nameText = &Child(root, "Name").AddComponent<Text>();
                  }};
    UIHome* home = nullptr;
    UISelectMap* select = nullptr;

    // The registered scene names are "Map " followed by a title, which is the name a chosen card
    // must lead to. Harbor, for example, has to load "Map Harbor".
    MapSelectionTest() {
        playground.title = "Playground";
        harbor.title = "Harbor";
        config.mapDatas = {&playground, &harbor};
        for (const char* scene : {"Map Playground", "Map Harbor"})
            SceneManager::AddScene(scene, [this, scene](Scene&) { loaded.push_back(scene); });
        Build("Game", [this](GameObject& r) { r.AddComponent<GameController>().config = &config; });
        home = Build("Home", [](GameObject& r) { r.AddComponent<UIHome>(); }).GetComponent<UIHome>();
        select = Build("Select", [this](GameObject& r) {
                     auto& s = r.AddComponent<UISelectMap>();
                     s.hideOnAwake = true;
                     s.mapItemTemp = &card;
                     s.selectedText = &Child(r, "Selected").AddComponent<Text>();
                 }).GetComponent<UISelectMap>();
        engine.Frame(STEP);
    }

    UIMapItem& Card(size_t i) { return *select->items.at(i); }
    // Waits, then clicks, so the gap to the previous tap is the wait plus any frames run in
    // between. Adding 0.5 before the cast rounds to the nearest frame: 0.8 s gives 16 frames and
    // 0.3 s gives 6, even if the float division lands just below.
    void Tap(UIMapItem& card, float after) {
        engine.RunFrames(static_cast<int>(after / STEP + 0.5f), STEP);
        card.GetComponent<Button>()->Click();
    }
};

TEST_F(MapSelectionTest, StartNewGameShowsTheCatalogueMapsWithTheFirstChosen) {
    EXPECT_FALSE(select->IsVisible());
    home->OnStartNewGame();
    EXPECT_FALSE(home->IsVisible());
    EXPECT_TRUE(select->IsVisible());
    ASSERT_EQ(select->items.size(), 2u);
    EXPECT_EQ(Card(1).nameText->text, "Harbor");
    EXPECT_EQ(select->current.get(), &Card(0));
    EXPECT_EQ(select->selectedText->text, "Playground");

    // A second opening must still give two cards; appending to the list would give four.
    select->OnClose();
    select->Show();
    EXPECT_EQ(select->items.size(), 2u) << "cards are reused on every opening";
    select->OnClose();
    EXPECT_TRUE(home->IsVisible());
    EXPECT_FALSE(select->IsVisible());
}

// The first card is already chosen on opening, so this tap changes the selection. It must not open
// a map, however recently the screen appeared.
TEST_F(MapSelectionTest, TappingAnotherCardMovesTheSelectedLook) {
    home->OnStartNewGame();
    Tap(Card(1), 1);
    EXPECT_EQ(select->current.get(), &Card(1));
    EXPECT_EQ(select->selectedText->text, "Harbor");
    EXPECT_EQ(Card(0).bg->sprite, Card(0).normalSprite);
    EXPECT_EQ(Card(1).bg->sprite, Card(1).activeSprite);
    EXPECT_TRUE(loaded.empty());
}

// The first tap selects Harbor. The second comes 0.8 s later, past the half second, and counts as
// a new first tap. The third follows it by one frame plus 0.3 s, about 0.35 s in all, and opens
// the map.
TEST_F(MapSelectionTest, SecondTapOnTheChosenCardOpensItsMapOnlyWithinHalfASecond) {
    home->OnStartNewGame();
    Tap(Card(1), 1);
    Tap(Card(1), 0.8f);
    engine.Frame(STEP);
    EXPECT_TRUE(loaded.empty()) << "0.8 s apart only selects";
    Tap(Card(1), 0.3f);
    // A frame runs before the list is read, so that a requested load can take place.
    engine.Frame(STEP);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Map Harbor"}));
}

// The list can still be emptied here because the cards are made when the screen is shown, not when
// it is built.
TEST_F(MapSelectionTest, EmptyMapListShowsNoCardAndPlayOpensNothing) {
    config.mapDatas.clear();
    select->Show();
    EXPECT_TRUE(select->items.empty());
    select->GoSelectedMap();
    engine.Frame(STEP);
    EXPECT_TRUE(loaded.empty());
}

// --- Settings ---

struct SettingsTest : ScreensTest {
    UISetting* settings = nullptr;

    // Each call builds another screen that reads the stored settings anew; the pointer then refers
    // to the latest one.
    UISetting& Open() {
        settings = Build("Settings", [](GameObject& r) {
                       auto& s = r.AddComponent<UISetting>();
                       s.hideOnAwake = true;
                       for (auto* face : {&s.soundOn, &s.soundOff, &s.musicOn, &s.musicOff, &s.vibrationOn,
                                          &s.vibrationOff, &s.hdOn, &s.hdOff})
                           *face = &Child(r, "Face");
                       s.sensitivitySlider = &Child(r, "Slider").AddComponent<Slider>();
                       // The range has to reach past 1.25, the sensitivity one of the tests sets.
                       s.sensitivitySlider->maxValue = 2;
                   }).GetComponent<UISetting>();
        return *settings;
    }
};

// Nothing is stored yet, so these values are the defaults. HD on corresponds to quality level 1
// and HD off to level 0.
TEST_F(SettingsTest, FreshInstallStartsAllOnAtHalfSensitivity) {
    UISetting& s = Open();
    EXPECT_FLOAT_EQ(s.sensitivitySlider->value(), 0.5f);
    for (const auto* on : {&s.soundOn, &s.musicOn, &s.vibrationOn, &s.hdOn}) EXPECT_TRUE(Shown(*on));
    for (const auto* off : {&s.soundOff, &s.musicOff, &s.vibrationOff, &s.hdOff}) EXPECT_FALSE(Shown(*off));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

// The four switches start on, so one call turns each off. No save is requested here, so the
// changes must have reached the file by the time the store is opened again.
TEST_F(SettingsTest, EveryChangeAppliesAtOnceAndIsKeptAcrossARestart) {
    UISetting& s = Open();
    s.Sound();
    s.Music();
    s.Vibration();
    s.HD();
    s.sensitivitySlider->SetValue(1.25f);
    EXPECT_FALSE(SoundManager::isSFXEnabled);
    EXPECT_FALSE(SoundManager::isMusicEnabled);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_FLOAT_EQ(UISetting::Sensitivity(), 1.25f);
    for (const auto* off : {&s.soundOff, &s.musicOff, &s.vibrationOff, &s.hdOff}) EXPECT_TRUE(Shown(*off));

    // The next launch: a new store read from the file, a new screen, the flags at their defaults.
    PlayerPrefs::Open(settingsDir);
    // These values are the opposite of the stored ones, so the checks below hold only if opening
    // the screen applies what was saved.
    SoundManager::isSFXEnabled = SoundManager::isMusicEnabled = true;
    QualitySettings::SetQualityLevel(1);
    UISetting& again = Open();
    EXPECT_FALSE(SoundManager::isSFXEnabled);
    EXPECT_FALSE(SoundManager::isMusicEnabled);
    EXPECT_FALSE(PrefInfo::IsOn(PrefInfo::VIBRATION));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_FLOAT_EQ(again.sensitivitySlider->value(), 1.25f);
    for (const auto* off : {&again.soundOff, &again.musicOff, &again.vibrationOff, &again.hdOff}) EXPECT_TRUE(Shown(*off));

    // A switch has to flip from the loaded state: stored off, one call turns it on.
    again.Sound();
    again.HD();
    EXPECT_TRUE(SoundManager::isSFXEnabled);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

// --- Rating prompt and the HUD's review ---

struct RatingTest : ScreensTest {
    UIPlay* hud = nullptr;
    UIRate* rate = nullptr;
    GameController* game = nullptr;

    // The prompt gets five stars and a separate confirm button, and starts hidden so that a test
    // decides when it appears.
    RatingTest() {
        game = Build("Game", [](GameObject& r) { r.AddComponent<GameController>(); }).GetComponent<GameController>();
        hud = Build("HUD", [](GameObject& r) {
                  auto& h = r.AddComponent<UIPlay>();
                  h.isShowAds = false;
              }).GetComponent<UIPlay>();
        rate = Build("Rate", [](GameObject& r) {
                   auto& p = r.AddComponent<UIRate>();
                   p.hideOnAwake = true;
                   p.rateBtn = &Child(r, "Rate");
                   for (int i = 0; i < 5; ++i) p.listActiveStars.emplace_back(&Child(r, "Star"));
               }).GetComponent<UIRate>();
        engine.Frame(STEP);
    }
    // Rounds to whole frames as Tap does; 60 seconds are 1200 frames.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / STEP + 0.5f), STEP); }
    int StarsShown() const {
        int shown = 0;
        // Each visible star adds one, since true converts to 1.
        for (const auto& star : rate->listActiveStars) shown += Shown(star);
        return shown;
    }
};

// Time alone doesn't open the prompt; a spawn has to follow. After closing, the spawn at 60 s is
// refused and the one at 91 s is accepted. The refused spawn must not restart the interval, or
// only 31 s would have passed.
TEST_F(RatingTest, PromptComesAtTheFirstSpawnAfterThreeMinutesThenEveryNinetySeconds) {
    game->Spawn({});
    EXPECT_FALSE(rate->IsVisible());
    Run(hud->timeFirstShow + 1);
    game->Spawn({});
    EXPECT_TRUE(rate->IsVisible());
    rate->CloseRate();
    Run(60);
    game->Spawn({});
    EXPECT_FALSE(rate->IsVisible()) << "within the interval";
    Run(31);
    game->Spawn({});
    EXPECT_TRUE(rate->IsVisible());
}

// Three is the highest choice that doesn't count as rated. The confirm button appears once a star
// is chosen, and confirming before that leaves the prompt open.
TEST_F(RatingTest, ThreeStarsConfirmedCloseWithoutCountingAsRated) {
    rate->Show();
    EXPECT_FALSE(Shown(rate->rateBtn));
    rate->Rate();
    EXPECT_TRUE(rate->IsVisible()) << "nothing chosen yet";
    rate->SelectStar(3);
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_TRUE(Shown(rate->rateBtn));
    rate->Rate();
    EXPECT_FALSE(rate->IsVisible());
    EXPECT_FALSE(PrefInfo::IsRated());
    // Gives a review time to launch, so a count of zero means that none was started.
    Run(5);
    EXPECT_EQ(hud->_reviewManager.launchCount(), 0);
}

// Choosing five stars is enough to store the rating and start the review, without a call to Rate.
// The later choice of two must neither undo the rating nor launch a second review.
TEST_F(RatingTest, AboveThreeStarsStoresTheRatingOpensTheReviewOnceAndClosesAfterIt) {
    rate->Show();
    // Capturing starts before the star is chosen so that the review's messages are caught.
    LogCapture log;
    rate->SelectStar(5);
    rate->SelectStar(2);  // changing the mind before the review ends keeps the rating
    EXPECT_TRUE(PrefInfo::IsRated());
    EXPECT_TRUE(rate->IsVisible()) << "open until the review went through";
    Run(5);
    EXPECT_EQ(hud->_reviewManager.launchCount(), 1);
    EXPECT_FALSE(rate->IsVisible());
    EXPECT_TRUE(log.Contains("request done"));

    // Enough time passes for a prompt to be due again, which leaves the stored rating as the
    // reason it stays away.
    Run(hud->timeFirstShow + 1);
    game->Spawn({});
    EXPECT_FALSE(rate->IsVisible()) << "no prompt once rated";
}

// The error is set before the star starts the review. The rating is kept even though the launch
// fails, but the prompt no longer closes by itself.
TEST_F(RatingTest, FailedReviewLeavesThePromptOpenForTheCloseButton) {
    hud->_reviewManager.SetSimulatedLaunchError(ReviewError::InternalError);
    rate->Show();
    LogCapture log;
    rate->SelectStar(4);
    Run(5);
    EXPECT_TRUE(log.Contains("launch review error"));
    EXPECT_TRUE(rate->IsVisible());
    EXPECT_TRUE(PrefInfo::IsRated());
    rate->CloseRate();
    EXPECT_FALSE(rate->IsVisible());
}

}  // namespace
