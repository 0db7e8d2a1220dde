/*
 * Connects the settings screen to the stored preferences and to the systems that act on them.
 * ReflectStoredSettings carries the store's values to the switch faces, the sound manager and the
 * quality level, at set-up and at each Show. The switch methods go the other way: each inverts the
 * stored value, passes it on and updates its faces. The save and load buttons hand over to
 * UISandboxSlots.
 */
#include "game/ui/UISetting.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameUtility.h"
#include "game/core/PrefInfo.h"
#include "game/player/CameraController.h"
#include "game/startup/Loader.h"
#include "game/ui/UISandboxSlots.h"

namespace Orvan::Kel::UI {
namespace {

// Exactly one face of a switch shows at a time; a missing face is skipped.
void ShowFace(const eng::Ref<eng::GameObject>& on, const eng::Ref<eng::GameObject>& off, bool isOn) {
    if (eng::GameObject* face = on.get()) face->SetActive(isOn);
    if (eng::GameObject* face = off.get()) face->SetActive(!isOn);
}

}  // namespace

float UISetting::Sensitivity() { return PrefInfo::Sensitivity(); }
void UISetting::SetSensitivity(float value) { PrefInfo::SetSensitivity(value); }

// Post-processing goes on after the level is raised and off before it is lowered, so the two
// orders mirror each other. Without a camera controller only the level changes.
void UISetting::ApplyQuality(bool hd) {
    FPS::CameraController* cameras = FPS::CameraController::instance.get();
    if (hd) {
        eng::QualitySettings::SetQualityLevel(1);
        if (cameras) cameras->PostProcessing(true);
    } else {
        if (cameras) cameras->PostProcessing(false);
        eng::QualitySettings::SetQualityLevel(0);
    }
}

void UISetting::PostSetup() {
    // A second pass would add the slider listener again.
    if (isAwaken) return;
    instance = this;
    UIBase::PostSetup();
    ReflectStoredSettings();
    if (eng::Slider* slider = sensitivitySlider.get()) {
        slider->SetValue(Sensitivity(), false);
        // Added after the stored value is put on the slider, so that first placement is not
        // written back.
        slider->onValueChanged.Add(this, [this](float) { OnSensitivitySliderChange(); });
    }
    if (eng::Text* version = versionText.get()) version->text = "Version " + eng::Application::version();
}

// Leaves the slider alone, so its position is read from the store only in PostSetup.
void UISetting::ReflectStoredSettings() {
    const bool sound = PrefInfo::IsOn(PrefInfo::SOUND_ON);
    ShowFace(soundOn, soundOff, sound);
    SoundManager::SetSFXEnabled(sound);
    const bool music = PrefInfo::IsOn(PrefInfo::MUSIC_ON);
    ShowFace(musicOn, musicOff, music);
    SoundManager::isMusicEnabled = music;
    ShowFace(vibrationOn, vibrationOff, PrefInfo::IsOn(PrefInfo::VIBRATION));
    const bool hd = PrefInfo::IsOn(PrefInfo::HD);
    ApplyQuality(hd);
    ShowFace(hdOn, hdOff, hd);
}

void UISetting::Show() {
    ReflectStoredSettings();
    UIBase::Show();
}

void UISetting::Hide() {
    UIBase::Hide();
    PlayClick();
}

// The click is asked for while the old setting is still in force.
void UISetting::Sound() {
    PlayClick();
    // Taken from the store, not from the face on show, so the switch relies on SetSoundOn storing
    // the new value; otherwise the next tap would choose the same one again. Music depends on
    // SetMusicOn likewise.
    const bool on = !PrefInfo::IsOn(PrefInfo::SOUND_ON);
    SoundManager::SetSoundOn(on);
    ShowFace(soundOn, soundOff, on);
}

void UISetting::Music() {
    PlayClick();
    eng::Log::Info("Music");
    const bool on = !PrefInfo::IsOn(PrefInfo::MUSIC_ON);
    SoundManager::SetMusicOn(on);
    ShowFace(musicOn, musicOff, on);
}

void UISetting::Vibration() {
    PlayClick();
    const bool on = !PrefInfo::IsOn(PrefInfo::VIBRATION);
    // Stored here directly, with nothing else to switch.
    PrefInfo::SetOn(PrefInfo::VIBRATION, on);
    ShowFace(vibrationOn, vibrationOff, on);
}

void UISetting::HD() {
    PlayClick();
    const bool on = !PrefInfo::IsOn(PrefInfo::HD);
    // Stored as well as applied, since the next Show applies whatever the store holds.
    PrefInfo::SetOn(PrefInfo::HD, on);
    ApplyQuality(on);
    ShowFace(hdOn, hdOff, on);
}

void UISetting::OnSensitivitySliderChange() {
    // Reads the slider itself; the value handed to the listener is ignored.
    if (const eng::Slider* slider = sensitivitySlider.get()) SetSensitivity(slider->value());
}

void UISetting::ClickToHome() {
    PlayClick();
    Loader::Open(std::string(GameUtility::HOME_SCENE));
}

// The settings stay open behind this call; after a successful load UISandboxSlots hides them along
// with itself.
void UISetting::OnClickSave() {
    PlayClick();
    if (UISandboxSlots* slots = UISandboxSlots::instance.get()) slots->ShowFor(UISandboxSlots::Mode::Save);
}

void UISetting::OnClickLoad() {
    PlayClick();
    if (UISandboxSlots* slots = UISandboxSlots::instance.get()) slots->ShowFor(UISandboxSlots::Mode::Load);
}

}  // namespace Orvan::Kel::UI
