/*
 * Drives a SoundManager through the fixture's clock and checks what can be heard: effects by what
 * sounds on the "SFX" source, music by the clip, volume, time and pause state of musicPlayer. The
 * two switches and Instance are static, so they outlive a single manager, and the relaunch and
 * scene tests depend on that. A sound asked for with a delay, or a cross-fade, only moves on while
 * Advance runs; the other checks can follow their call at once. Tests that need known clips hand
 * AddManager a small catalogue of their own or pass test clips directly.
 */
#include <gtest/gtest.h>

#include "engine/services/EnumNames.h"
#include "game/audio/SoundManager.h"
#include "game/core/PrefInfo.h"
#include "tests/game/audio/AudioFixture.h"

using eng::AudioSource;

namespace {

struct SoundManagerTest : AudioFixture, ::testing::Test {};

}  // namespace

TEST_F(SoundManagerTest, EveryKeyOfTheShippedCataloguePlaysItsOwnClipOnce) {
    SoundManager& sound = AddManager();
    std::vector<std::string> heard;
    for (const auto& [key, name] : eng::EnumNameTable<SFX>()) {
        sound.PlaySFX(key, 1, 0);
        ASSERT_EQ(On("SFX").size(), 1u) << name;
        heard.push_back(ClipsOn("SFX")[0]);
        // No time passes in this loop, so the sounds would pile up on the source without this stop
        // and the count of one would fail at the second key.
        sound.StopSFX();
    }
    // std::unique only finds equal neighbours, so the names are sorted first; an end iterator that
    // has not moved then means no clip name occurs twice.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(std::unique(heard.begin(), heard.end()), heard.end()) << "two keys share a clip";

    sound.PlayUISFX(UISfx::popupSfx, 1, 0);
    EXPECT_EQ(ClipsOn("SFX"), std::vector<std::string>{"sfx_popup"});
    sound.PlayClickSFX();
    // The popup effect asked for just before is still on the source, so the click is the last
    // entry and not the only one.
    EXPECT_FLOAT_EQ(On("SFX").back().volumeScale, 0.5f);
    for (const auto& [m, name] : eng::EnumNameTable<Music>()) EXPECT_NE(ShippedCatalogue().GetMusicClip(m), nullptr) << name;
    using Pick = eng::AudioClip* (SoundPrefab::*)() const;
    // The getters share one signature, so a single pointer-to-member type walks them all; null
    // would mean that the shipped list has nothing to pick.
    for (Pick list : {&SoundPrefab::GetWinClip, &SoundPrefab::GetLoseClip, &SoundPrefab::GetCoinClip,
                      &SoundPrefab::GetManHitClip, &SoundPrefab::GetNormalAttackClip})
        EXPECT_NE((ShippedCatalogue().*list)(), nullptr);
}

TEST_F(SoundManagerTest, ADelayedEffectPlaysLaterAndLouderEvenIfSwitchedOffMeanwhile) {
    SoundManager& sound = AddManager();
    sound.PlaySFX(SFX::clickSFX, 1, 0.3f);
    SoundManager::isSFXEnabled = false;  // the switch counts when asked, not when played
    // 0.28 s is just short of the 0.3 s delay, and the 0.04 s that follow bring the clock to 0.32
    // s, just past it.
    Advance(0.28f);
    EXPECT_TRUE(On("SFX").empty());
    Advance(0.04f);
    ASSERT_EQ(On("SFX").size(), 1u);
    // Asked for at volume 1, the delayed effect plays at 1.15. With a volume of 1 this cannot tell
    // an added 0.15 from a factor of 1.15.
    EXPECT_FLOAT_EQ(On("SFX")[0].volumeScale, 1.15f);
    sound.PlaySFX(SFX::clickSFX, 1, 0.3f);
    // The first click may still be sounding here, so the check allows one sound instead of
    // demanding silence.
    Advance(0.4f);
    EXPECT_LE(On("SFX").size(), 1u) << "asked while off: never plays";
}

TEST_F(SoundManagerTest, SwitchesSilenceTheirKindAndAreReadBackOnTheNextLaunch) {
    SoundManager& first = AddManager();
    // Ambience runs before any switch is touched, so the music checks below have something to keep
    // playing and then to hold.
    first.PlayAmbient(0);
    SoundManager::SetSoundOn(false);
    first.PlaySFX(SFX::spawnSFX, 1, 0);
    EXPECT_TRUE(On("SFX").empty());
    EXPECT_TRUE(first.IsMusicPlaying()) << "the effects switch leaves music alone";
    SoundManager::SetMusicOn(false);
    EXPECT_FALSE(first.IsMusicPlaying());
    // Switching music off pauses the source and does not clear it.
    EXPECT_TRUE(first.musicPlayer->isPaused());
    first.PlayMusic(Music::battle, 1);
    EXPECT_FALSE(first.IsMusicPlaying()) << "music asked for while off waits paused";

    // The next launch: a new manager reads both switches back from the stored settings.
    eng::Destroy(&first.gameObject());
    Advance(STEP);
    eng::PlayerPrefs::Open(settings);
    // Both are set to true by hand so that the false values read below can only come from the
    // stored settings, not from statics left over from the first manager.
    SoundManager::isSFXEnabled = SoundManager::isMusicEnabled = true;
    SoundManager& sound = AddManager();
    EXPECT_FALSE(SoundManager::isSFXEnabled);
    EXPECT_FALSE(SoundManager::isMusicEnabled);

    // Ambience starts held while music is off, and switching music on resumes it.
    sound.PlayAmbient(0);
    // The clip is put on the source even while music is off; only its playback is held, which is
    // why switching on needs no new request.
    EXPECT_EQ(sound.musicPlayer->clip->name(), "ambient_loop");
    EXPECT_TRUE(sound.musicPlayer->isPaused());
    SoundManager::SetMusicOn(true);
    EXPECT_TRUE(sound.IsMusicPlaying());
    SoundManager::SetSoundOn(true);
    // The list holds the click alone: the spawn effect asked for while effects were off was
    // dropped, not saved up.
    EXPECT_EQ(ClipsOn("SFX"), std::vector<std::string>{"sfx_ui_click"}) << "switching on answers with a click";
    // The fallback is 0, so reading 1 proves that the switch was really stored.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(PrefInfo::SOUND_ON, 0), 1);
}

TEST_F(SoundManagerTest, MusicCarriesOnAcrossASceneLoadAndALaterManagerRemovesItself) {
    // Each scene adds a manager of its own as it loads, so the second load creates a rival to the
    // one that is already playing.
    for (const char* scene : {"First", "Second"}) eng::SceneManager::AddScene(scene, [this](eng::Scene&) { AddManager(); });
    eng::SceneManager::LoadScene("First");
    Advance(STEP);
    SoundManager* first = SoundManager::Instance.get();
    ASSERT_NE(first, nullptr);
    first->PlayAmbient(0);
    Advance(0.5f);
    const float before = first->musicPlayer->time();

    eng::SceneManager::LoadScene("Second");
    Advance(STEP);
    SoundManager::Instance->PlayAmbient(0);  // the next scene asks again
    Advance(0.5f);
    EXPECT_EQ(SoundManager::Instance.get(), first);
    std::vector<SoundManager*> managers;
    eng::FindObjectsOfType(managers);
    EXPECT_EQ(managers.size(), 1u);
    EXPECT_EQ(first->musicPlayer->clip->name(), "ambient_loop");
    // One STEP and 0.5 s pass since the reading, which gives the 0.52. A restart would instead
    // leave the time near 0.5, about where it stood before.
    EXPECT_NEAR(first->musicPlayer->time(), before + 0.52f, 0.03f) << "not restarted";
}

TEST_F(SoundManagerTest, ChangingMusic) {
    const auto calm = TestClip("calm"), fight = TestClip("fight"), boss = TestClip("boss");
    SoundManager& sound = AddManager();
    AudioSource& music = *sound.musicPlayer;
    sound.PlayMusic(calm.get(), 0.8f);
    sound.PlayMusic(fight.get(), 0.8f);
    EXPECT_EQ(music.clip, calm) << "music already plays";

    // The same clip only takes the new volume.
    Advance(1);
    // The third argument asks for an immediate cut and the fourth for keeping the position.
    // Neither matters when the clip is already the current one: it plays on at 1 s with its volume
    // changed.
    sound.ChangeMusic(calm.get(), 0.4f, false, false);
    EXPECT_FLOAT_EQ(music.volume, 0.4f);
    EXPECT_NEAR(music.time(), 1.0f, 0.03f);

    // A cut keeps the playback position when asked to.
    sound.ChangeMusic(fight.get(), 0.6f, true, true);
    EXPECT_EQ(music.clip, fight);
    EXPECT_NEAR(music.time(), 1.0f, 0.03f);
    EXPECT_FLOAT_EQ(music.volume, 0.6f);

    // Two cross-fades asked at once run one after the other: each fades out about a second, in a
    // second, and the second waits for the first's final volume.
    sound.ChangeMusic(calm.get(), 0.5f, false, false);
    sound.ChangeMusic(boss.get(), 1.0f, false, false);
    std::vector<std::pair<std::string, float>> trace;
    // Two fades of about two seconds each fit into these 250 frames with some time left, so the
    // last entry shows the settled state.
    for (int frame = 0; frame < 250; ++frame) {
        Advance(STEP);
        trace.push_back({music.clip->name(), music.volume});
    }
    const auto firstBoss = std::find_if(trace.begin(), trace.end(), [](auto& s) { return s.first == "boss"; });
    ASSERT_NE(firstBoss, trace.end());
    float calmPeak = 0;
    // Only the part before the boss clip counts. Had the second fade cut in early, calm would have
    // been heard at less than its 0.5.
    for (auto s = trace.begin(); s != firstBoss; ++s)
        if (s->first == "calm") calmPeak = std::max(calmPeak, s->second);
    EXPECT_NEAR(calmPeak, 0.5f, 0.015f) << "the first fade reached its volume before the second began";
    // Fight fades out for one second, calm fades in for one and out for one, so boss first shows
    // after about three.
    EXPECT_NEAR(static_cast<float>(firstBoss - trace.begin()) * STEP, 3.0f, 0.15f);
    EXPECT_EQ(trace.back(), (std::pair<std::string, float>{"boss", 1.0f}));
    EXPECT_FALSE(sound.isChanging);

    // StopMusic turns the music down to 0.1 and leaves it playing. ContinueMusic sets 0.5, not the
    // 1.0 that was heard before the stop.
    sound.StopMusic();
    EXPECT_TRUE(sound.IsMusicPlaying());
    EXPECT_FLOAT_EQ(music.volume, 0.1f);
    sound.ContinueMusic();
    EXPECT_FLOAT_EQ(music.volume, 0.5f);
    // The argument goes to the effects player, while the value returned is not the 0.3 just passed
    // in.
    EXPECT_FLOAT_EQ(sound.ChangeVolumn(0.3f), 0.5f);
    EXPECT_FLOAT_EQ(sound.sfxPlayer->volume, 0.3f);
}

TEST_F(SoundManagerTest, ChangingMusicByNameStartsItOnAnEmptySource) {
    const auto fight = TestClip("fight");
    SoundPrefab catalogue;
    catalogue.clips.push_back({ClipRef("fight"), SFX::mechanicSfx});
    SoundManager& sound = AddManager(&catalogue);
    // Nothing has been played yet, so there is no current clip to compare with or fade from; the
    // change itself has to start the source.
    sound.ChangeMusic(SFX::mechanicSfx, 0.7f, true, false);
    EXPECT_EQ(sound.musicPlayer->clip, fight);
    EXPECT_TRUE(sound.IsMusicPlaying());
}

TEST_F(SoundManagerTest, CatalogueLookUps) {
    TestClip("first");
    TestClip("second");
    SoundPrefab catalogue;
    catalogue.clips = {{ClipRef("first"), SFX::spawnSFX}, {ClipRef("second"), SFX::spawnSFX}};
    catalogue.ambientClips = {ClipRef("first")};
    EXPECT_EQ(catalogue.GetClip(SFX::spawnSFX)->name(), "second") << "the last entry of a name wins";
    EXPECT_EQ(catalogue.GetClip(SFX::clickSFX), nullptr);
    EXPECT_EQ(catalogue.GetWinClip(), nullptr) << "an empty list has nothing to pick";
    EXPECT_EQ(catalogue.GetMusicClip(Music::boss), nullptr);

    SoundManager& sound = AddManager(&catalogue);
    // Each request misses in its own way: an empty win list, a key without an entry, and index 3
    // in a list of one. A miss makes no sound and starts no music.
    sound.PlayWinSfx();
    sound.PlaySFX(SFX::clickSFX, 1, 0);
    sound.PlayAmbient(3);
    EXPECT_TRUE(On("SFX").empty());
    EXPECT_FALSE(sound.IsMusicPlaying());
}
