#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace Orvan::Kel::FPS {

class MotorBikeController;

// The motorbike's own panel, shown beside the car's controls while the bike is ridden: the
// wheelie switch, which lights while the wheelie is on, the rear brake, the speed and the gear. Its buttons
// feed the input actions as keys and a gamepad do; the bike reads them from the input record.
class MBCUIController : public eng::Component {
public:
    eng::Ref<eng::GameObject> panel;  // shown while the bike is ridden
    eng::Ref<eng::Image> wheelieButton;
    std::shared_ptr<eng::Sprite> wheelieSpriteEnabled, wheelieSpriteDisabled;
    eng::Ref<eng::Text> textSpeed;  // "57 km/h"
    eng::Ref<eng::Text> textGear;   // "GEAR 3", counted from 1 as `query vehicle` counts
    eng::Ref<MotorBikeController> bikeController;
    int currentCarSpeed = -1;
    int currentGear = -1;
    float updateSpeedTime = 0;
    bool wheelieState = false;

    void Update() override;
    void OnDisable() override;

    // Only remembers the bike: it rides when the player gets on, not when the scene starts.
    void SetBike(MotorBikeController* bike);
    void ResetInput();
    bool Ridden() const;

private:
    void ShowWheelie(bool on);
    void ShowSpeed(float deltaTime);
};

}  // namespace Orvan::Kel::FPS
