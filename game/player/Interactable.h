#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/player/InteractableName.h"

namespace eng {
class GameObject;
}

namespace Orvan::Kel::FPS {

// A vehicle the player can climb into. The player's interact ray finds it through the
// InteractBounding on its colliders; entering and leaving hand control, camera and look over.
class Interactable : public eng::Component {
public:
    eng::Vector3 spawnPos;  // where it stood on its first frame
    bool isWrecked = false;  // destroyed: nobody gets in any more

    void Start() override { spawnPos = transform().position(); }

    // `actor` is the entering character's object; nobody passes or reads one yet.
    virtual void Interact(eng::GameObject* actor) = 0;
    virtual void CancelInteract(eng::GameObject* actor) = 0;
    virtual void ShowInteractable() = 0;
    virtual void HideInteractable() = 0;
    virtual InteractableName GetInteractableName() const = 0;
};

// Sits on every collider of a vehicle on the interaction layer and names the vehicle it belongs to.
class InteractBounding : public eng::Component {
public:
    eng::Ref<Interactable> interactable;
};

}  // namespace Orvan::Kel::FPS
