#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ParticleSystem;
class Transform;
}  // namespace eng

namespace Orvan::Kel::Monet {
class ItemData;
}

namespace Orvan::Kel::FPS {

class PlayerController;

// A pick-up placed on the map: a spinning model in a trigger volume that the player claims by
// walking into it. Once hidden it stays hidden until the map is loaded again.
class ItemObject : public eng::Component {
public:
    const Monet::ItemData* itemData = nullptr;
    eng::Ref<eng::Transform> modelTrans;
    eng::Ref<eng::ParticleSystem> adsFX;  // plays while the item is locked

    void Show();
    void Hide();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

protected:
    virtual void Claim(PlayerController& player);
    virtual void OnClaim(PlayerController& player);
    bool IsLocked() const;
};

// Fills the player's jet pack.
class ItemObjectJetPack : public ItemObject {
protected:
    void OnClaim(PlayerController& player) override;
};

}  // namespace Orvan::Kel::FPS
