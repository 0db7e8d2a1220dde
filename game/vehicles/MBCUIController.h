#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace Orvan::Kel::FPS {

class MotorBikeController;

// The motorbike's own controls, shown beside the car's while the bike is ridden: the wheelie
// switch, the rear brake held for a slide, and the speed. The car's controls drive the bike; the
// wheelie and the rear brake come only from here.
class MBCUIController : public eng::Component {
public:
    eng::Ref<eng::GameObject> panel;  // shown while the bike is ridden
    eng::Ref<eng::Image> wheelieButton;
    std::shared_ptr<eng::Sprite> wheelieSpriteEnabled, wheelieSpriteDisabled;
    eng::Ref<eng::Text> textSpeed;
    eng::Ref<MotorBikeController> bikeController;
    int currentCarSpeed = -1;
    float updateSpeedTime = 0;
    bool wheelieState = false;

    void Update() override;
    void OnDisable() override;

    // Only remembers the bike: it rides when the player gets on, not when the scene starts.
    void SetBike(MotorBikeController* bike);
    void SetWheelieEnabled(bool flag);
    void SetRearBrakeEnabled(bool flag);
    void ToggleWheelie();
    void ResetInput();
    bool Ridden() const;

private:
    void ShowWheelie(bool on);
    void ShowSpeed(float deltaTime);
};

// One of the bike's buttons: the wheelie switches on a tap, the rear brake holds while pressed.
class MBCUIButton : public eng::Component, public eng::PointerHandler {
public:
    enum class Kind { Wheelie, RearBrake };
    Kind kind = Kind::Wheelie;
    eng::Ref<MBCUIController> controller;

    void OnPointerDown(const eng::PointerEventData&) override;
    void OnPointerUp(const eng::PointerEventData&) override;
    void OnDisable() override;
};

}  // namespace Orvan::Kel::FPS
