#pragma once
#include "engine/core/Ref.h"
#include "game/ui/UIBase.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace Orvan::Kel::UI {

// The settings: sound effects, music, vibration, high quality and look sensitivity, each stored
// and applied the moment it changes; the version; and in play the way home and the sandbox's
// save slots.
class UISetting : public UIBase {
public:
    static inline eng::Ref<UISetting> instance;

    eng::Ref<eng::Slider> sensitivitySlider;
    eng::Ref<eng::Text> versionText;
    eng::Ref<eng::GameObject> soundOn, soundOff;
    eng::Ref<eng::GameObject> musicOn, musicOff;
    eng::Ref<eng::GameObject> vibrationOn, vibrationOff;
    eng::Ref<eng::GameObject> hdOn, hdOff;

    // Read from and written to the store on every access; the look reads it every frame.
    static float Sensitivity();
    static void SetSensitivity(float value);
    // Quality level and vignette as the stored "HD" says; the start-up applies it too.
    static void ApplyQuality(bool hd);

    void PostSetup() override;
    void Show() override;
    void Hide() override;

    void Sound();
    void Music();
    void Vibration();
    void HD();
    void OnSensitivitySliderChange();
    void ClickToHome();
    // In play: the map's save slots, to save into or load from.
    void OnClickSave();
    void OnClickLoad();

private:
    void ReflectStoredSettings();
};

}  // namespace Orvan::Kel::UI
