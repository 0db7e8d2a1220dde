#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "game/motion/Spring.h"

namespace eng {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace eng

namespace Orvan::Kel::FPS {
class Entity;
class HumanController;
class MovementComponent;
}  // namespace Orvan::Kel::FPS

// The HUD's aim mark: lines that open with movement, jumps and consecutive shots and fade while
// aiming, sprinting or busy; a centre dot; and a hit marker flashed whenever the player's shot
// damages something.
class Crosshair : public eng::Component {
public:
    static inline eng::Ref<Crosshair> instance;

    eng::Ref<eng::CanvasGroup> crosshairCanvasGroup;
    eng::Ref<eng::CanvasGroup> dotCanvasGroup;
    eng::Ref<eng::RectTransform> mainRectTransform;
    eng::Vector2 minMaxScale{50, 200};
    float defaultScale = 50;
    float interpolationSpeed = 7;
    float interpolationSpeedDot = 50;
    Orvan::Kel::FPS::SpringSettings interpolationSizeDelta = Orvan::Kel::FPS::SpringSettings::Default();
    float jumpingScaleAddition = 50;
    float crouchingScaleAddition = -20;
    float movementScaleAddition = 25;
    float disabledVisibility = 0.6f;
    float runningScaleAddition = 15;
    eng::AnimationCurve spreadIncrease;  // extra size by shots fired
    eng::Ref<Orvan::Kel::FPS::MovementComponent> movement;
    float crosshairLocalScale = 0;
    float crosshairVisibility = 1;
    float dotVisibility = 0;
    Orvan::Kel::FPS::Spring springCrosshairSizeDelta;
    eng::Ref<Orvan::Kel::FPS::HumanController> controller;
    eng::Ref<eng::GameObject> uiGO;
    eng::Ref<eng::GameObject> focusObj;  // the hit marker

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void ShowUI();
    void HideUI();
    void OnFocus(Orvan::Kel::FPS::Entity* victim);

private:
    eng::Ref<Orvan::Kel::FPS::Entity> subscribed_;
};
