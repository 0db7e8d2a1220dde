/*
 * Draws the aiming mark from the player's state. Each update turns shots, stance and movement into
 * a target size and target opacities, then moves the displayed values toward them: the size
 * through a spring, the rest through Ease. The displayed values persist between frames, so a
 * change of state blends in. Separately, an attack reported by the player's entity restarts the
 * hit marker.
 */
#include "game/ui/Crosshair.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Entity.h"
#include "game/player/MovementComponent.h"
#include "game/player/PlayerController.h"

using namespace Orvan::Kel::FPS;

namespace {
float Ease(float current, float target, float rate) {
    // The clamp keeps a long frame from overshooting: at rate 50 a 0.01 s frame covers half the
    // gap, while 0.02 s or more lands on the target.
    return current + (target - current) * std::clamp(eng::Time::deltaTime() * rate, 0.0f, 1.0f);
}
}  // namespace

void Crosshair::Start() {
    instance = this;
    if (!controller) controller = PlayerController::instance.get();
    if (HumanController* human = controller.get()) {
        if (Entity* entity = human->HolderEntity()) {
            entity->onAttack.Add(this, [this](Entity* victim) { OnFocus(victim); });
            // Remembered so that OnDestroy unsubscribes from this same entity, whatever the
            // controller holds by then.
            subscribed_ = entity;
        }
    }
    springCrosshairSizeDelta = Spring({16, 169, 1, 1});
    springCrosshairSizeDelta.stepSize = 1.0f / 61;
    crosshairVisibility = 1;
}

void Crosshair::OnDestroy() {
    if (Entity* entity = subscribed_.get()) entity->onAttack.Remove(this);
    // Cleared only if still its own, so a newer crosshair that has registered itself is kept.
    if (instance.get() == this) instance = nullptr;
}

void Crosshair::Update() {
    HumanController* human = controller.get();
    eng::CanvasGroup* lines = crosshairCanvasGroup.get();
    eng::CanvasGroup* dotGroup = dotCanvasGroup.get();
    eng::RectTransform* rect = mainRectTransform.get();
    if (!human || !lines || !dotGroup || !rect) return;
    // Hidden with the player (in a vehicle): the player sits below the HUD and cannot call it.
    if (!human->gameObject().activeInHierarchy()) {
        // The stored values are zeroed too, so lines and dot ease in from nothing when the player
        // returns.
        lines->alpha = dotGroup->alpha = crosshairVisibility = dotVisibility = 0;
        return;
    }
    movement = human->movement;
    const MovementComponent* move = movement.get();
    if (!move) return;

    float size = defaultScale + spreadIncrease.Evaluate(static_cast<float>(human->ShotsFired()));
    float dot = 1, lineTarget = 1, scale = 1;
    if (human->IsAiming()) {
        // Aiming takes away the dot as well as the lines; a holstered weapon below loses just the
        // lines and keeps the dot.
        dot = lineTarget = scale = 0;
    } else {
        const float rising = move->Velocity().y;
        const float air = rising > 0 ? std::min(rising, 1.0f) : jumpingScaleAddition;
        const bool grounded = move->IsGrounded();
        if (move->IsCrouching()) size += crouchingScaleAddition;
        if (human->IsHolstered()) {
            lineTarget = scale = 0;
        } else if (move->IsSprinting()) {
            size += (grounded ? 0 : air) + runningScaleAddition;
            lineTarget = disabledVisibility;
        } else {
            const eng::Vector2 axis = human->MoveAxis();
            // The squared length of the input makes small stick movements count for little: with
            // the default 25, full input along one axis adds 25 and half input 6.25.
            size += grounded ? movementScaleAddition * (axis.x * axis.x + axis.y * axis.y) : air;
            if (human->IsInspecting() || human->IsReloading() || human->IsThrowingGrenade()) lineTarget = disabledVisibility;
        }
    }
    dotVisibility = Ease(dotVisibility, dot, interpolationSpeedDot);
    crosshairLocalScale = Ease(crosshairLocalScale, scale, interpolationSpeed);
    crosshairVisibility = Ease(crosshairVisibility, std::clamp(lineTarget, 0.0f, 1.0f), interpolationSpeed);

    // Clamped after all additions. With the defaults and no spread, crouching still gives 50 - 20
    // = 30, which is raised to the minimum of 50.
    size = std::clamp(size, minMaxScale.x, minMaxScale.y);
    // Only the spring's goal changes here; Evaluate below yields the size to draw, so the lines
    // swing toward it instead of jumping.
    springCrosshairSizeDelta.UpdateEndValue({size, size, size});
    const eng::Vector3 animated = springCrosshairSizeDelta.Evaluate(interpolationSizeDelta);
    rect->sizeDelta = {animated.x, animated.y};
    rect->transform().SetLocalScale({crosshairLocalScale, crosshairLocalScale, crosshairLocalScale});
    lines->alpha = crosshairVisibility;
    dotGroup->alpha = dotVisibility;
}

void Crosshair::Show() { gameObject().SetActive(true); }
void Crosshair::Hide() { gameObject().SetActive(false); }

void Crosshair::ShowUI() {
    // Switches a separate object, so the crosshair's own active state, which Show and Hide set,
    // stays as it is.
    if (eng::GameObject* ui = uiGO.get()) ui->SetActive(true);
}

void Crosshair::HideUI() {
    if (eng::GameObject* ui = uiGO.get()) ui->SetActive(false);
}

// Off and on again, so the marker's animation starts over even while it still shows.
void Crosshair::OnFocus(Entity*) {
    if (eng::GameObject* marker = focusObj.get()) {
        marker->SetActive(false);
        marker->SetActive(true);
    }
}
